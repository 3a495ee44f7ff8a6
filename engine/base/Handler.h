// A callback that its owner keeps and calls again and again. It may replace or drop itself in the middle of
// a call, and a `mutable` lambda keeps its state from one call to the next.
#pragma once

#include <functional>
#include <memory>

namespace mv {

template <class... Args>
class Handler {
 public:
  using Function = std::function<void(Args...)>;

  void set(Function function) {
    function_ = function ? std::make_shared<Function>(std::move(function)) : nullptr;
  }

  // Does nothing while none is set.
  void operator()(Args... args) const {
    if (const std::shared_ptr<Function> running = function_) (*running)(args...);
  }

 private:
  std::shared_ptr<Function> function_;
};

}  // namespace mv
