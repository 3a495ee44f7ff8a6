/*
 * Counts the touching shapes of each pair of bodies and reports only the first touch and the last
 * parting. The answer of the `began` handlers is remembered in the pair's entry and decides about
 * later shapes too.
 */
#include "engine/physics/ContactBook.h"

#include "engine/input/Listener.h"

namespace mv {
namespace {

using Subscription = Listener<ContactListener>;

// Both directions have to match: category 1 testing for 2 meets category 2 testing for 1, but not
// category 2 testing for 0.
bool masksMeet(const Contact& contact, int Masks::*mask) {
  return (contact.a.masks.category & contact.b.masks.*mask) &&
         (contact.b.masks.category & contact.a.masks.*mask);
}

// Ordering by address gives a pair the same key whichever body comes first.
std::pair<Body*, Body*> keyOf(Body& a, Body& b) { return std::minmax({&a, &b}, std::less()); }

}  // namespace

void listenToContacts(Node& owner, ContactListener listener) {
  owner.addTask(*make<Subscription>(owner, std::move(listener)));
}

bool ContactBook::shapesMet(Body& a, Body& b) {
  const Contact contact{a, b};
  Entry& entry = entries_[keyOf(a, b)];
  // With two shapes touching, the count goes 1, 2, 1, 0: `began` is told at the first 1 and
  // `ended` at 0.
  if (entry.touching++ == 0 && masksMeet(contact, &Masks::contactTest)) {
    entry.reported = true;
    report(contact, [&](const ContactListener& listener) {
      if (listener.began && !listener.began(contact)) entry.refused = true;
    });
  }
  // Checked after the handlers, which may have removed a body or changed its masks.
  return !entry.refused && bothPresent(contact) && masksMeet(contact, &Masks::collision);
}

void ContactBook::shapesParted(Body& a, Body& b) {
  const auto entry = entries_.find(keyOf(a, b));
  if (entry == entries_.end() || --entry->second.touching > 0) return;
  const bool reported = entry->second.reported;
  // The entry goes before the handlers run, so a touch that follows starts a new contact.
  entries_.erase(entry);
  if (!reported) return;
  const Contact contact{a, b};
  report(contact, [&](const ContactListener& listener) {
    if (listener.ended) listener.ended(contact);
  });
}

bool ContactBook::bothPresent(const Contact& contact) const {
  return contact.a.isIn(world_) && contact.b.isIn(world_);
}

void ContactBook::report(const Contact& contact,
                         const std::function<void(const ContactListener&)>& tell) const {
  if (!bothPresent(contact)) return;
  for (Subscription* subscription : listenersTopmostFirst<ContactListener>(scene_)) {
    // Checked again for each listener, because an earlier handler may have removed a body or ended
    // this subscription.
    if (subscription->live() && bothPresent(contact)) tell(subscription->handlers);
  }
}

}  // namespace mv
