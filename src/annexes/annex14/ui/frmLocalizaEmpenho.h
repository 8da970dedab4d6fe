#pragma once

#include "annexes/frames/ui/LocalizaEmpenho.h"

// "Localiza Empenho" over this folder's commitments up to the open period; only
// the Annex 25 grid takes the chosen note (anexo = 25), which opens it by name.
class frmLocalizaEmpenho : public LocalizaEmpenho
{
    Q_OBJECT
public:
    explicit frmLocalizaEmpenho(QWidget* pai = nullptr);
};
