#pragma once
// The stored form of a high score: a 64-bit integer that carries the score in an encoded
// form together with a CRC-32 check value, so that a record edited by hand is noticed.
#include <QtGlobal>

qint64 ScoreToInt64(int score);
// The score held by a record, or fallback when the record fails its check.
int Int64ToScore(qint64 value, int fallback);
