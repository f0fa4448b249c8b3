/*
 * Binds a read-only view to a game: its members are references, so they follow the live state and
 * must not outlive the game.
 */
#include "game/GameView.h"

#include "game/Game.h"

TGameView::TGameView(const TGame& g)
    : FieldA(g.FieldA), XFigure(g.XFigure), YFigure(g.YFigure), LastElement(g.LastElement),
      ColorFigure(g.ColorFigure), NextNumberFigure(g.NextNumberFigure),
      NextColorFigure(g.NextColorFigure), Bomb(g.Bomb), Life(g.Life), PersonX(g.PersonX),
      PersonY(g.PersonY), Person(g.Person), Figures(g.Figures), BeginGame(g.BeginGame), Game(g) {}

int TGameView::ClockShownMs() const {
    return Game.ClockShownMs();
}
