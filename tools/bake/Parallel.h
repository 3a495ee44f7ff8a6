// Independent pieces of work, shared out among the processors.
#pragma once

#include <atomic>
#include <thread>
#include <vector>

namespace mv::bake {

template <class Item, class Work>
void inParallel(std::vector<Item>& items, const Work& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] {
      for (size_t index = next++; index < items.size(); index = next++) work(items[index]);
    });
  }
}

}  // namespace mv::bake
