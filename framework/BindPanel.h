#pragma once
// Binding a 3-D panel of a dialog template to a screen's own panel object
// (DDX_Control): the caption, colours, bevel, property 18 and font the
// template gave the panel come along, which a plain take-over leaves behind
// with the template's object.
class CDataExchange;
class CSSPNCtrl;

void BindPanel(CDataExchange* pDX, int id, CSSPNCtrl& panel);
