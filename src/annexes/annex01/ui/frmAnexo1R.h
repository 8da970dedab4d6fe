#pragma once

#include "annexes/annex01/Receita.h"
#include "annexes/frames/ui/JanelaAnexo.h"

class Grade;
class BufferLinha;
class QTabWidget;

// The revenue lines of Annex 01 of the open period (first tab) and the per-code
// summary with the synthetic codes totalled (second tab). Codes and sources
// come from the lookups; each committed row is written at once; opening and
// closing carry the previous period's lines forward. The rules are in Receita.
class frmAnexo1R : public JanelaAnexo
{
    Q_OBJECT
public:
    enum class Col {
        Codigo = 1,
        Fonte,
        Indice,
        Descricao,
        Inicial,
        Atualizada,
        NoBimestre,
        AteBimestre,
        Grupo
    };
    enum class ColResumo {
        Codigo = 1,
        Indice,
        Descricao,
        Inicial,
        Atualizada,
        NoBimestre,
        AteBimestre,
        Grupo
    };

    explicit frmAnexo1R(const Sessao& sessao, QWidget* pai = nullptr);

    // The summary (the frame's JanelaAnexo::PreencheGrid reads both grids).
    void PreencheGrid();
    void PreencheGridReceita(); // the lines
    Grade* grade() const { return m_grade; }
    Grade* gradeResumo() const { return m_resumo; }

protected:
    void carregaDados() override;
    // The lines carried forward at the opening go back as the window closes.
    bool aoFechar() override;

private:
    void formataGrid();
    void ligaGrade();
    void aposEdicao(int coluna);
    void botao(int coluna);
    LinhaReceita linhaDe(const BufferLinha& v) const;

    QList<LinhaReceita> m_linhas;
    QList<LinhaResumo> m_linhasResumo;
    QTabWidget* m_abas;
    Grade* m_grade;
    Grade* m_resumo;
};

// The revenue code lookup: the body's analytic codes, or a search of the whole
// plan by code and description; a choice goes back through escolha.
#include "config/ui/JanelaConsulta.h"
class QLineEdit;
class frmAnexo1R_Codigo : public JanelaConsulta
{
    Q_OBJECT
public:
    explicit frmAnexo1R_Codigo(const Sessao& sessao, QWidget* pai = nullptr);
    void Consultar();

private:
    const Sessao m_sessao;
    QLineEdit* m_txtCodigo;
    QLineEdit* m_txtOrgao;
};
