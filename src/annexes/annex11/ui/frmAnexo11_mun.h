#pragma once

#include "annexes/annex11/Anexo11.h"
#include "annexes/frames/ui/JanelaDemonstrativo.h"

#include <QStringList>

// The Annex 11 statement window of either form, on the statement window: one
// grid per section of the form over the form's one set of values. Its hooks:
// the cells of a line take typing one by one (Anexo11::Editavel), the cursor
// follows the form's flow (Anexo11::Proxima), and in the sections that say so
// (Secao::acumulado) the percentage cell of a line in edit shows its amount up
// to the bimester with the earlier bimesters' (the sum puts the percentage back
// once it is written).
class frmAnexo11 : public JanelaDemonstrativo
{
    Q_OBJECT
public:
    explicit frmAnexo11(const Sessao& sessao, const Anexo11::Forma& forma, const QString& nome,
                        const Tela& tela, QWidget* pai = nullptr);

protected:
    void carregaDados() override;
    bool gravaDados() override;
    void totaliza() override { m_forma.somaValores(valores()); }
    bool celulaDigitada(int grade, int linha, int coluna) const override;

private:
    void mostraAcumulado(GradeDemonstrativo* g);
    // Each grid takes its section's lines.
    void mostraSecoes();

    const Anexo11::Forma& m_forma;
    Anexo11::Contexto m_ctx;
    Anexo11::Dados m_secoes; // the lines of every section (the values are the window's)
};

// The municipal education statement (every body whose sphere is not the state).
class frmAnexo11_mun : public frmAnexo11
{
    Q_OBJECT
public:
    explicit frmAnexo11_mun(const Sessao& sessao, QWidget* pai = nullptr);
};

// The state education statement.
class frmAnexo11_Gov : public frmAnexo11
{
    Q_OBJECT
public:
    explicit frmAnexo11_Gov(const Sessao& sessao, QWidget* pai = nullptr);
};

void RegistraJanelasAnexo11();
