// A game is one include and one row, each on a line of its own: {"Key", folder::Class::createScene},
// The selection shows only the keys of the configuration, so no player reaches any other row.
#include "app/GameTable.h"

#include "games/action/ball_dodger/GameCharlesLayer.h"
#include "games/action/cave_copter/HellyCopterLayer.h"
#include "games/action/dart_dodger/WannaFlyGame.h"
#include "games/action/floor_runner/FloorsLayer.h"
#include "games/action/owl_shoot/DuckShakeGame.h"
#include "games/action/pad_hopper/HopLayer.h"
#include "games/action/pillar_bird/FlappyBirdLayer.h"
#include "games/action/sky_patrol/AircraftWarsGame.h"
#include "games/action/space_duel/SpaceThingGame.h"
#include "games/action/twin_guns/GunFuLayer.h"
#include "games/action/winding_path/ZigRushLayer.h"
#include "games/action/wire_bouncer/WireBounceLayer.h"
#include "games/board/burgers/FeedGame.h"
#include "games/board/hex_merge/ConnectLayer.h"
#include "games/board/moles/StrikeMouseGame.h"
#include "games/board/number_slide/Game2048Layer.h"
#include "games/board/planet_shield/DefendEarthLayer.h"
#include "games/board/quick_sums/CalculateLayer.h"
#include "games/board/rings/RingLayer.h"
#include "games/board/solitaire/SolitaireLayer.h"
#include "games/board/sorting/MBSortingLayer.h"
#include "games/physics/ball_cups/HundredBalls.h"
#include "games/physics/basketball/BasketballLayer.h"
#include "games/physics/bowling/BowLingGame.h"
#include "games/physics/hill_car/Car.h"
#include "games/physics/jelly_gates/JellyJumpGame.h"
#include "games/physics/loop_drive/LoopDriveLayer.h"
#include "games/physics/mirror_runners/GameZAGALayer.h"
#include "games/physics/pencil_throw/PenGame.h"
#include "games/physics/pivot_climber/ClimberGame.h"
#include "games/physics/shaft_climb/TowerDashLayer.h"
#include "games/physics/six_box/SixGame.h"
#include "games/timing/airship/BalanceGame.h"
#include "games/timing/column_cutter/BreakLinerGame.h"
#include "games/timing/cube_stairs/FailGame.h"
#include "games/timing/hat_toss/HatTrickGame.h"
#include "games/timing/javelin/Thorw2RioLayer.h"
#include "games/timing/lumberjack/TimberManLayer.h"
#include "games/timing/puncher/FishFistLayer.h"
#include "games/timing/ring_dash/DashLayer.h"
#include "games/timing/ring_hopper/CircleSpinnerLayer.h"
#include "games/timing/rope_swing/Swing.h"
#include "games/timing/seesaw/SeeSawGame.h"
#include "games/timing/skewer/MakeTusokLayer.h"
#include "games/timing/tower/TowerBoxGame.h"
#include "modes/block_board/Mode86.h"
#include "modes/endless_tiles/ArcadeLayer.h"
#include "modes/fruit_cut/Mode64.h"
#include "modes/spiked_walls/ModeSpikes.h"
#include "modes/stick_bridge/Mode41.h"
#include "modes/tilt_jumper/Mode36.h"
#include "modes/timed_tiles/Mode9.h"

namespace mv {

// Builds a new list at each call; startUp hands it to the game data once. A row holds the creating
// function itself and does not call it, so no scene exists until its game is opened. A key is a
// plain string that has to match the configuration's key letter for letter, including odd
// spellings and capitals such as "iWannaFly", "Jellyjump" and "throwzrio". The saved record files
// scores and locks under the configuration's keys too, so renaming a key on both sides would cut
// players off from what they have saved for that game.
std::vector<GameScene> gameTable() {
  // The rows are sorted by key without regard to case, which puts "iWannaFly" between "Hop" and
  // "Jellyjump"; the icons follow the order of the configuration file, so moving a row here does
  // not move an icon. The key need not resemble the folder or the class: "Stepdown" opens
  // cube_stairs::FailGame and "Stack" opens tower::TowerBoxGame. Each namespace is the name of the
  // game's own folder, which lets class names stay short without clashing. The last row passes a
  // function called scene where the others pass createScene; the name makes no difference, since
  // only the function is stored.
  return {
      {"100Balls", ball_cups::HundredBalls::createScene},
      {"2048", number_slide::Game2048Layer::createScene},
      {"AircraftWars", sky_patrol::AircraftWarsGame::createScene},
      {"Balance", airship::BalanceGame::createScene},
      {"BasketBall", basketball::BasketballLayer::createScene},
      {"BowLing", bowling::BowLingGame::createScene},
      {"BreakLiner", column_cutter::BreakLinerGame::createScene},
      {"Calculate", quick_sums::CalculateLayer::createScene},
      {"Car", hill_car::Car::createScene},
      {"CellConnect", hex_merge::ConnectLayer::createScene},
      {"Charles", ball_dodger::GameCharlesLayer::createScene},
      {"CircleSpinner", ring_hopper::CircleSpinnerLayer::createScene},
      {"Climber", pivot_climber::ClimberGame::createScene},
      {"DefendEarth", planet_shield::DefendEarthLayer::createScene},
      {"DuckShakeOff", owl_shoot::DuckShakeGame::createScene},
      {"Feed", burgers::FeedGame::createScene},
      {"FishFist", puncher::FishFistLayer::createScene},
      {"FlappyBird", pillar_bird::FlappyBirdLayer::createScene},
      {"Floors", floor_runner::FloorsLayer::createScene},
      {"GunFu", twin_guns::GunFuLayer::createScene},
      {"HatTrick", hat_toss::HatTrickGame::createScene},
      {"Hellycophter", cave_copter::HellyCopterLayer::createScene},
      {"Hop", pad_hopper::HopLayer::createScene},
      {"iWannaFly", dart_dodger::WannaFlyGame::createScene},
      {"Jellyjump", jelly_gates::JellyJumpGame::createScene},
      {"LoopDrive", loop_drive::LoopDriveLayer::createScene},
      {"MakeTusok", skewer::MakeTusokLayer::createScene},
      {"MBSorting", sorting::MBSortingLayer::createScene},
      {"Mode1010_86", block_board::Mode86::createScene},
      {"ModeArcade", endless_tiles::ArcadeLayer::createScene},
      {"ModeClassic", timed_tiles::Mode9::createScene},
      {"ModeDoodle36", tilt_jumper::Mode36::createScene},
      {"ModeFruitCut64", fruit_cut::Mode64::createScene},
      {"ModeSpikes", spiked_walls::ModeSpikes::createScene},
      {"OneMoreDash", ring_dash::DashLayer::createScene},
      {"Pen", pencil_throw::PenGame::createScene},
      {"Rings", rings::RingLayer::createScene},
      {"SeeSaw", seesaw::SeeSawGame::createScene},
      {"SixBox", six_box::SixGame::createScene},
      {"Solitaire", solitaire::SolitaireLayer::createScene},
      {"SpaceThing", space_duel::SpaceThingGame::createScene},
      {"Stack", tower::TowerBoxGame::createScene},
      {"Stepdown", cube_stairs::FailGame::createScene},
      {"StickHero", stick_bridge::Mode41::createScene},
      {"StrikeMouse", moles::StrikeMouseGame::createScene},
      {"Swing", rope_swing::Swing::createScene},
      {"throwzrio", javelin::Thorw2RioLayer::createScene},
      {"Timberman", lumberjack::TimberManLayer::createScene},
      {"TowerDash", shaft_climb::TowerDashLayer::createScene},
      {"WireBounce", wire_bouncer::WireBounceLayer::createScene},
      {"ZAGA", mirror_runners::GameZAGALayer::createScene},
      {"ZigRush", winding_path::ZigRushLayer::scene},
  };
}

}  // namespace mv
