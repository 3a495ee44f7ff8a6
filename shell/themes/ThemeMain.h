// The theme chooser: a strip of cards, and one button that applies, buys or unlocks the centred theme.
#pragma once

#include "core/events/QMEvent.h"
#include "engine/layout/Layout.h"
#include "shell/themes/ThemeOffer.h"

namespace mv {

class ThemeTable;

class ThemeMain : public QMEvent {
 public:
  static Scene* createScene();
  ThemeMain();

  void onQMEvent(const tagQMEvent& event) override;

 private:
  void cleanup() override;
  void addCounter();
  const tagDataThemes* centredTheme() const;
  void refresh();

  void act();
  void buy(const tagDataThemes& theme);
  void earn(const tagDataThemes& theme);
  void unlock(const char* analyticsEvent);

  Layout* rootNode_;
  ThemeTable* themeTable_;
  Label* nameLabel_;
  ThemeOffer offer_;
};

}  // namespace mv
