#pragma once

#include "engine/vesko/command/ActionCommand.h"
#include "engine/vesko/command/Capture.h"
#include "engine/vesko/command/ContinueGame.h"
#include "engine/vesko/command/Draw.h"
#include "engine/vesko/command/LoadGame.h"
#include "engine/vesko/command/NewGame.h"
#include "engine/vesko/command/Pass.h"
#include "engine/vesko/command/Play.h"
#include "engine/vesko/command/StateCommand.h"
#include "engine/vesko/command/Submit.h"
