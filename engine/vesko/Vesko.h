#pragma once

// The public API of the rules of the game.
#include "engine/vesko/Action.h"
#include "engine/vesko/CaptureRules.h"
#include "engine/vesko/CaptureType.h"
#include "engine/vesko/CardTypes.h"
#include "engine/vesko/Combinations.h"
#include "engine/vesko/Perft.h"
#include "engine/vesko/PlayerRanking.h"
#include "engine/vesko/PlayerState.h"
#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/State.h"
#include "engine/vesko/StateBuilder.h"
#include "engine/vesko/StateEventPusher.h"
#include "engine/vesko/StateEvents.h"
#include "engine/vesko/StateSerialization.h"
// Game flow: the controller, its commands and the seat protocol.
#include "engine/vesko/CardPlayerProtocol.h"
#include "engine/vesko/Controller.h"
#include "engine/vesko/ControllerListener.h"
#include "engine/vesko/command/Commands.h"
#include "engine/vesko/xform/CardPosition.h"
