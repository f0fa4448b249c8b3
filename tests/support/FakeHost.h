#pragma once
// A host for the engine without a window: it records what the engine asks of it, and the
// animation pauses take no time. GameFixture starts games on a seeded generator and offers
// small helpers to lay out the field and the figure by hand.
#include "game/Game.h"
#include "game/GameHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// What the engine looked like when the host was called.
struct TCallSnapshot {
    std::string Name;
    int Ms = 0;
    int Score = 0;
    int HighScore = 0;
    bool NoShow = true;
    bool FallingOn = false;
    bool PersonOn = false;
};

class TFakeHost : public TGameHost, public TGameListener {
public:
    std::vector<TCallSnapshot> Calls;
    bool Minimized = false;
    const TGame* Observed = nullptr;
    // What the engine reported, in order (kept apart from the calls above).
    std::vector<TGameEvent> Events;

    void PaintField() override { Record("PaintField"); }
    void PaintNext() override { Record("PaintNext"); }
    void OutStatistics() override { Record("OutStatistics"); }
    void SaveBootFile() override { Record("SaveBootFile"); }
    void AnimationDelay(int ms) override { Record("AnimationDelay", ms); }
    bool IsMinimized() const override { return Minimized; }
    void GameEvent(const TGameEvent& event) override {
        Events.push_back(event);
        CallsAtEvent.push_back(Calls.size());
    }
    // How many calls had been made when each event came.
    std::vector<std::size_t> CallsAtEvent;

    void Clear() {
        Calls.clear();
        Events.clear();
        CallsAtEvent.clear();
    }
    std::vector<TGameEventKind> EventKinds() const {
        std::vector<TGameEventKind> kinds;
        for (const TGameEvent& e : Events)
            kinds.push_back(e.Kind);
        return kinds;
    }
    int EventCount(TGameEventKind kind) const {
        return static_cast<int>(std::count_if(Events.begin(), Events.end(),
                                              [&](const TGameEvent& e) { return e.Kind == kind; }));
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count_if(
            Calls.begin(), Calls.end(), [&](const TCallSnapshot& c) { return c.Name == name; }));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const TCallSnapshot& c : Calls)
            names.push_back(c.Name);
        return names;
    }
    std::vector<int> Delays() const {
        std::vector<int> delays;
        for (const TCallSnapshot& c : Calls)
            if (c.Name == "AnimationDelay")
                delays.push_back(c.Ms);
        return delays;
    }

private:
    void Record(const char* name, int ms = 0) {
        TCallSnapshot s;
        s.Name = name;
        s.Ms = ms;
        if (Observed) {
            s.Score = Observed->Score;
            s.HighScore = Observed->HighScore;
            s.NoShow = Observed->NoShow;
            s.FallingOn = Observed->FallingT.Enabled();
            s.PersonOn = Observed->PersonT.Enabled();
        }
        Calls.push_back(s);
    }
};

using TCellList = std::vector<std::pair<int, int>>;

class GameFixture : public ::testing::Test {
protected:
    TFakeHost Host;
    TGame Game{Host};

    GameFixture() {
        Host.Observed = &Game;
        Game.Listen(Host);
    }

    // A running game at level 1 on an empty field, the host's record cleared.
    void Start(bool person, bool figures = true, bool bombs = true, int initialLevel = 1) {
        Game.SetSeed(7);
        Game.SetGameType(2, person, figures, bombs);
        Game.InitialLevel = initialLevel;
        Game.NewGame();
        Host.Clear();
    }

    // Replaces the current figure by the given cells, in this element order.
    void SetFigure(const TCellList& cells) {
        for (int i = 0; i < MaxElements; ++i) {
            Game.XFigure[i] = 0;
            Game.YFigure[i] = -1;
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            Game.XFigure[i] = cells[i].first;
            Game.YFigure[i] = cells[i].second;
        }
        Game.LastElement = static_cast<int>(cells.size());
        Game.FigureFalled = false;
    }

    // Lays out catalogue figure `number` as the current figure.
    void SetCatalogueFigure(int number) {
        Game.NumberFigure = number;
        ChoiceFigure(number, Game.XFigure, Game.YFigure, Game.LastElement);
        Game.FigureFalled = false;
    }

    TCellList Figure() const {
        TCellList cells;
        for (int i = 0; i < Game.LastElement; ++i)
            cells.emplace_back(Game.XFigure[i], Game.YFigure[i]);
        return cells;
    }

    void Fill(const TCellList& cells, int colour = 0) {
        for (auto [x, y] : cells)
            Game.FieldA[x][y] = colour;
    }

    // Fills row `row` except the listed columns.
    void FillRow(int row, std::initializer_list<int> gaps = {}, int colour = 0) {
        for (int c = 0; c < FieldColumns; ++c)
            if (std::find(gaps.begin(), gaps.end(), c) == gaps.end())
                Game.FieldA[c][row] = colour;
    }

    int Occupied() const {
        int n = 0;
        for (const auto& column : Game.FieldA)
            for (int cell : column)
                n += cell != EmptyCell;
        return n;
    }

    void PlacePerson(int x, int y, int incX = 1) {
        Game.PersonX = x;
        Game.PersonY = y;
        Game.IncX = incX;
        Game.AlreadyUp = 0;
    }
};
