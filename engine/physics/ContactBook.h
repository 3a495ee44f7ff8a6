// Turns the library's many shape-to-shape touches into one contact for each pair of bodies, and tells
// the scene's listeners.
#pragma once

#include <map>

#include "engine/physics/Contact.h"

namespace mv {

class ContactBook {
 public:
  ContactBook(const PhysicsWorld& world, const Node& scene) : world_(world), scene_(scene) {}

  // Returns whether the two shapes collide.
  bool shapesMet(Body& a, Body& b);
  void shapesParted(Body& a, Body& b);

 private:
  struct Entry {
    int touching = 0;
    bool reported = false;
    bool refused = false;
  };

  bool bothPresent(const Contact& contact) const;
  void report(const Contact& contact, const std::function<void(const ContactListener&)>& tell) const;

  const PhysicsWorld& world_;
  const Node& scene_;
  std::map<std::pair<Body*, Body*>, Entry> entries_;
};

}  // namespace mv
