#pragma once
// The templates of the shown UI, the canvas above every screen that the start-up's services
// use, in the asset catalogue under their addresses in the category "UI":
//
//   UI.Canvas.Landscape, UI.Canvas.Portrait   the canvas (800 x 600, drawn over the screens)
//                                             with the areas "MostTopArea" (the whole screen),
//                                             "MainMessageArea" (a strip at the top, where
//                                             messages up at once stand one below the other),
//                                             "DialogArea" (the middle) and "ButtonArea" (a
//                                             row at the bottom, right of the middle, laid out
//                                             left to right; on a wider screen it keeps its
//                                             distance from the bottom edge's middle)
//   UI.LoadingIndicator                       a small square at the top right
//   UI.Message.Error, UI.Message.Warning      a one-line label in red or yellow that lets
//                                             every tap through to the screen below
//   UI.Button.Circle, UI.Button.Quad          a graphical text button (round: green, quad:
//                                             grey) with its caption
//   UI.Button.Circle.Spacer                   an empty gap of a round button's width: a
//                                             button view with nothing to see or press
//   UI.Dialog.Ok.<orientation>                a dialog with its header title, message and
//                                             apply button
//   UI.Dialog.ApplyRevert.<orientation>       the same with a revert button
//   UI.Dialog.TextInput.<orientation>         the apply-revert dialog (its view) with a text
//                                             field "Input" under the message: an input field
//                                             of one line, at most 20 characters, with its text
//                                             input view; a press in it gives it the keyboard
//
// An address already in the catalogue keeps its asset.

#include "platform/engine/Engine.h"

namespace vandrel::startup::scenes {

// Adds the templates; gives how many were added.
int AddShownUITemplates(platform::Engine& a_engine);

}  // namespace vandrel::startup::scenes
