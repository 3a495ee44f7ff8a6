// What one source bakes to. Each kind of source has a function that fills a plan in. Those functions run on
// every build, on several threads, so anything slow belongs in a job.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mv::bake {

class Content;

// Why something failed, or nothing if it went well.
using Failure = std::optional<std::string>;

struct Job {
  // Asset paths, such as "music/Click.mp3".
  std::vector<std::string> outputs;
  // Everything that the outputs depend on. The job runs only if this changed or an output is missing.
  std::string recipe;
  // Gets a file name for each output, in a folder that exists. Runs on any thread, after the plan is gone.
  std::function<Failure(const std::vector<std::string>& files)> run;
  // A new bake program runs every job again. A slow kind escapes that by giving the version of its own code.
  std::string codeVersion = {};
};

class Plan {
 public:
  Plan(const Content& content, std::string source);

  // The source's path below the content folder, and what it holds.
  const std::string& source() const { return source_; }
  const std::string& text() const;
  // The other sources, and the themes.
  const Content& content() const { return content_; }

  void write(std::string output, std::string bytes);
  void add(Job job) { jobs_.push_back(std::move(job)); }
  // Stops the bake. The first reason is reported, after the source's name.
  void fail(std::string reason);

  const Failure& failure() const { return failure_; }
  std::vector<Job>& jobs() { return jobs_; }

 private:
  const Content& content_;
  std::string source_;
  std::vector<Job> jobs_;
  Failure failure_;
};

}  // namespace mv::bake
