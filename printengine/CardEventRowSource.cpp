/*
 * Keeps one shared, unowned pointer to a row source, null until one is set.
 */
#include "printengine/CardEventRowSource.h"

namespace {
CardEventRowSource* theCurrentSource = nullptr;
}  // namespace

CardEventRowSource* CardEventRowSource::Current() { return theCurrentSource; }

void CardEventRowSource::SetCurrent(CardEventRowSource* source) { theCurrentSource = source; }
