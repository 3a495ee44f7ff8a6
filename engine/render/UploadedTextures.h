// The graphics context's copies of textures: made when first drawn, dropped once the texture is gone.
#pragma once

#include <map>
#include <memory>

namespace mv {

class Texture;

class UploadedTextures {
 public:
  UploadedTextures() = default;
  ~UploadedTextures();
  UploadedTextures(const UploadedTextures&) = delete;
  UploadedTextures& operator=(const UploadedTextures&) = delete;

  // Lets a large picture that is about to be bound for the first time be decoded meanwhile.
  void expect(const Texture& texture) const;
  void bind(const Texture& texture);
  void dropOrphans();

 private:
  struct Copy {
    unsigned name = 0;
    int revision = -1;
    bool tiles = false;
  };

  std::map<std::weak_ptr<const void>, Copy, std::owner_less<>> copies_;
};

}  // namespace mv
