#pragma once

#include "annexes/frames/ui/JanelaImportacao.h"

// The import window of the annexes without a window of their own. The opener
// names the annex in the property "Tag" (its number as text) before showing it;
// an annex whose import this version lacks says so and the window closes.
class frmImpAnexoGenerico : public JanelaImportacao
{
    Q_OBJECT

public:
    explicit frmImpAnexoGenerico(const Sessao& sessao, QWidget* pai = nullptr);
    int anexo() const { return m_anexo; }
    bool disponivel() const { return m_disponivel; }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void defineAnexo(int anexo);

    int m_anexo = 0;
    bool m_disponivel = false;
};
