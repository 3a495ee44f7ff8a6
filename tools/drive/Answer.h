// The line of JSON that answers one command.
#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <optional>
#include <string>
#include <vector>

namespace mv {

class Node;

// Calls must follow the nesting of JSON: each beginObject() needs its endObject() before finish().
class Answer {
 public:
  Answer();

  void text(const char* name, const std::optional<std::string>& value);
  void texts(const char* name, const std::vector<std::string>& values);
  void integer(const char* name, std::int64_t value);
  void boolean(const char* name, bool value);
  void tree(const char* name, const Node* root);
  void beginObject(const char* name);
  void endObject() { json_.EndObject(); }

  // Discards whatever was written. The first reason counts.
  void fail(const std::string& reason);
  bool failed() const { return !error_.empty(); }

  // Call it once, as the last step, since it closes the outer object.
  std::string finish();

 private:
  void write(const std::string& text);
  void write(float number);
  void write(const Node& node);

  rapidjson::StringBuffer buffer_;
  // Writes into buffer_, so buffer_ has to be declared, and therefore constructed, before it.
  rapidjson::Writer<rapidjson::StringBuffer> json_{buffer_};
  // Empty means success, so a reason passed to fail() must not be empty.
  std::string error_;
};

}  // namespace mv
