#pragma once

#include "annexes/frames/ui/JanelaAnexo.h"
#include "annexes/statements/Metas.h"

#include "annexes/frames/ui/GradeDemonstrativo.h"
#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/frames/ui/JanelaCaixas.h"

class QTabWidget;

// The windows of the goal statements on fixed lines: labels above, one grid per
// block of lines over the statement's values by line number; a typed amount
// recomputes the difference lines (and Annex 31's percentages) at once. The
// rules are in Metas; a window is its screen as data.
class JanelaMetas : public JanelaAnexo
{
    Q_OBJECT
public:
    struct Bloco
    {
        QString nome;     // the grid's name
        int primeiro = 1; // its lines
        int ultimo = 1;
        QString rotulo{}; // a heading above it (name and text), if any
        QString textoRotulo{};
        int aba = 0; // the tab it stands on, where the screen has tabs
        QString especificacao = QStringLiteral("Especificação"); // the caption of its line texts
    };
    struct Tela
    {
        JanelaAnexo::Definicao definicao;
        QList<QPair<QString, QString>> rotulos; // fixed labels, top to bottom
        QList<ColunaDemonstrativo> colunas;     // the same in every block
        QList<Bloco> blocos;
        const Metas::Anexo* anexo = nullptr;
        // The tabs (SSTab1) the blocks stand on; none: one under the other.
        QStringList abas{};
        // The lines not typed are grey for every body, not only for "P" ones.
        bool cinzaParaTodos = false;
        int larguraEspecificacao = 3000; // of the line texts, in twips
    };

    explicit JanelaMetas(const Sessao& sessao, const Tela& tela, QWidget* pai = nullptr);

    void somavalor();
    GradeDemonstrativo* grade(int bloco) const { return m_grades.at(bloco); }

protected:
    void carregaDados() override;
    bool gravaDados() override;
    // The layout of a tab's page, where a window adds its own controls.
    QVBoxLayout* pagina(int aba) const { return m_paginas.value(aba); }

private:
    Tela m_tela;
    ValoresLinhas m_valores;
    QList<GradeDemonstrativo*> m_grades;
    QTabWidget* m_abas = nullptr;
    QList<QVBoxLayout*> m_paginas;
};

// Annex 29, the annual goals: three years at current and constant prices and % of GDP.
class frmAnexo29 : public JanelaMetas
{
    Q_OBJECT
public:
    explicit frmAnexo29(const Sessao& sessao, QWidget* pai = nullptr);
};

// Annex 30, last year's goals: foreseen, achieved and their differences.
class frmAnexo30 : public JanelaMetas
{
    Q_OBJECT
public:
    explicit frmAnexo30(const Sessao& sessao, QWidget* pai = nullptr);
};

// Annex 31, the goals against the three previous years, at current and constant prices.
class frmAnexo31 : public JanelaMetas
{
    Q_OBJECT
public:
    explicit frmAnexo31(const Sessao& sessao, QWidget* pai = nullptr);
};

// Annex 34, the pension scheme: its revenue, its expenses and contributions
// on two tabs of statement grids, and on the third its actuarial projection,
// a register of free rows of the period, each stored as it is written.
class frmAnexo34 : public JanelaMetas
{
    Q_OBJECT
public:
    explicit frmAnexo34(const Sessao& sessao, QWidget* pai = nullptr);

protected:
    void carregaDados() override;

private:
    GradeRegistro* m_projecao;
};

// The windows of the goal statements in boxes: a box statement (JanelaCaixas)
// over the goal's catalogue; leaving a typed box recomputes the derived lines.
// The rules are in Metas.
class JanelaCaixasMetas : public JanelaCaixas
{
    Q_OBJECT
public:
    explicit JanelaCaixasMetas(const Sessao& sessao, const Tela& tela, const Metas::Anexo& anexo,
                               QWidget* pai = nullptr);

protected:
    void carregaDados() override;
    bool gravaDados() override;
    void totaliza() override;

private:
    const Metas::Anexo& m_anexo;
};

// Annex 32, net equity of the body and of its pension scheme, with their totals.
class frmAnexo32 : public JanelaCaixasMetas
{
    Q_OBJECT
public:
    explicit frmAnexo32(const Sessao& sessao, QWidget* pai = nullptr);
};

// Annex 33, the proceeds of asset sales, what they paid for and the balance.
class frmAnexo33 : public JanelaCaixasMetas
{
    Q_OBJECT
public:
    explicit frmAnexo33(const Sessao& sessao, QWidget* pai = nullptr);
};

// Annex 36, the margin of mandatory continuing spending.
class frmAnexo36 : public JanelaCaixasMetas
{
    Q_OBJECT
public:
    explicit frmAnexo36(const Sessao& sessao, QWidget* pai = nullptr);
};

// The free-row registers of the goal statements: the open period's rows, each
// stored as it is written; "E&xcluir" deletes the current row after the question.
class JanelaRegistroMetas : public JanelaAnexo
{
    Q_OBJECT
public:
    struct Tela
    {
        JanelaAnexo::Definicao definicao;
        QList<QPair<QString, QString>> rotulos;
        QList<GradeRegistro::Coluna> colunas;
        DefinicaoRegistro registro;
        // The check of the row's fields before it is stored; none: every row goes.
        std::function<QString(const QVector<QVariant>&)> critica{};
    };

    explicit JanelaRegistroMetas(const Sessao& sessao, const Tela& tela, QWidget* pai = nullptr);

protected:
    void carregaDados() override;

private:
    GradeRegistro* m_grade;
};

// Annex 35, tax waivers.
class frmAnexo35 : public JanelaRegistroMetas
{
    Q_OBJECT
public:
    explicit frmAnexo35(const Sessao& sessao, QWidget* pai = nullptr);
};

// Annex 37, fiscal risks and the measures against them.
class frmAnexo37 : public JanelaRegistroMetas
{
    Q_OBJECT
public:
    explicit frmAnexo37(const Sessao& sessao, QWidget* pai = nullptr);
};
