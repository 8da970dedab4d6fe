#pragma once

#include "JanelaAnexo11.h"

// The municipal education statement (every body whose sphere is not the state).
class frmAnexo11_mun : public JanelaAnexo11
{
    Q_OBJECT
public:
    explicit frmAnexo11_mun(QWidget* pai = nullptr);
};

// The state education statement.
class frmAnexo11_Gov : public JanelaAnexo11
{
    Q_OBJECT
public:
    explicit frmAnexo11_Gov(QWidget* pai = nullptr);
};

void RegistraJanelasAnexo11();
