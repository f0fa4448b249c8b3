#pragma once
// Facts of the game that the engine, the drawing, the theme reader and the settings file
// share: kept here once.

constexpr int FieldColumns = 10;
constexpr int FieldRows = 25; // rows 0..4 are the hidden entry rows
constexpr int EntryRows = 5;
constexpr int EmptyCell = -1;

// Levels: 1..12 are reached by play (and chosen by themes), 13 only by the level menu.
constexpr int MinLevel = 1;
constexpr int MaxThemeLevel = 12;
constexpr int MaxLevel = 13;

constexpr int FastFallInterval = 60;
constexpr int ShiftRepeatInterval = 120;

// Game types 0..2 (plain with extras, plain, chosen switches) and the lowest high score of
// each that the settings file may hold.
constexpr int GameTypeCount = 3;
constexpr int HighScoreFloorA[GameTypeCount] = {500, 5000, 1000};

// Lives of a game with the walking person, and without him.
constexpr int PersonLives = 9;
