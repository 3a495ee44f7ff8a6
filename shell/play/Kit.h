// What nearly every game's source file needs, in one include. Headers include only what they name.
#pragma once

#include "core/audio/MusicManager.h"
#include "core/data/Look.h"
#include "core/effects/EffectManager.h"
#include "core/util/Numbers.h"
#include "core/util/Shake.h"
#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/scene/Stage.h"
#include "shell/backdrop/CloudLayer.h"
#include "shell/backdrop/UniversalLayer.h"
#include "shell/play/Feedback.h"
#include "shell/play/Props.h"
