/*
 * Passes picture files from the main thread to one worker and takes the decoded bitmaps back. The
 * mutex guards the queue and the two flags, while each job carries its own atomics: `wanted` goes
 * towards the worker and `done` comes back. A texture is made only in `ready`, on the caller's
 * thread.
 */
#include "engine/render/OutsidePicture.h"

#include <SDL_thread.h>

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Heap.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

namespace mv {
namespace {

std::shared_ptr<const Bitmap> readPicture(const std::string& location, Size keep) {
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(location, error);
  // The overload with an error code does not throw, so a missing file ends here as no picture.
  if (error || length > OutsideDecoder::kMostFileBytes) return nullptr;
  const auto bytes = readFile(location);
  auto bitmap = bytes ? Bitmap::decode(*bytes, TextureCache::kOutsideLongestSide, keep) : std::nullopt;
  return bitmap ? std::make_shared<const Bitmap>(std::move(*bitmap)) : nullptr;
}

}  // namespace

OutsidePicture::OutsidePicture(std::string path, std::shared_ptr<OutsideJob> job)
    : path_(std::move(path)), job_(std::move(job)) {}

OutsidePicture::~OutsidePicture() { drop(); }

bool OutsidePicture::ready() {
  if (!job_) return true;
  // Pairs with the release store in `run`: once `done` reads true, `pixels` is completely written
  // and the worker no longer touches it.
  if (!job_->done.load(std::memory_order_acquire)) return false;
  // Giving up the job makes every later call return true at once, so the texture is made, or the
  // failure logged, just once.
  const std::shared_ptr<OutsideJob> job = std::exchange(job_, nullptr);
  if (job->pixels) {
    texture_ = make<Texture>(std::move(job->pixels), path_);
  } else {
    logLine("no picture that can be shown in " + path_);
  }
  return true;
}

void OutsidePicture::drop() {
  if (job_) job_->wanted = false;
}

OutsideDecoder::~OutsideDecoder() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

std::shared_ptr<OutsideJob> OutsideDecoder::read(std::string location, Size keep) {
  Bitmap::prepareDecoding();
  auto job = std::make_shared<OutsideJob>(std::move(location), keep);
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(job);
    if (!thread_.joinable()) {
      thread_ = std::thread([this] {
        run();
        // What a decoder's failure said is kept in memory of the thread's own, which SDL frees by itself
        // only on threads of its own making.
        SDL_TLSCleanup();
      });
    }
  }
  wake_.notify_one();
  return job;
}

void OutsideDecoder::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void OutsideDecoder::run() {
  for (std::unique_lock lock(mutex_);;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    const std::shared_ptr<OutsideJob> job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    // The lock is not held while a file is decoded, so `read` can queue more without waiting for
    // it.
    lock.unlock();
    if (job->wanted) {
      job->pixels = readPicture(job->location, job->keep);
      giveBackFreedMemory();
    }
    // Set for a dropped job too, whose `pixels` stay empty.
    job->done.store(true, std::memory_order_release);
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace mv
