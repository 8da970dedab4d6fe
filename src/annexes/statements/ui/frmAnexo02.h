#pragma once

#include "platform/MatrizGrid.h"

#include "annexes/frames/ui/JanelaAnexo.h"

class Grade;

// The spending by function and subfunction of the open period, read once when
// the window opens; nothing in it changes stored data.
class frmAnexo02 : public JanelaAnexo
{
    Q_OBJECT
public:
    explicit frmAnexo02(const Sessao& sessao, QWidget* pai = nullptr);

    void FormataGrid();

protected:
    void carregaDados() override;

private:
    Grade* m_grade;
    MatrizGrid m_matriz;
};
