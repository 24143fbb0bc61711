/*
 * Answers each query straight from the live save, keeping no copy.
 */
#include "play/GameSaveRecord.h"

#include "play/GameSave.h"

int GameSaveRecord::Gold() { return GameSave::Data().gold; }
int GameSaveRecord::Level() { return GameSave::Data().level; }
