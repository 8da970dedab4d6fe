#pragma once

#include "annexes/annex28/Anexo28.h"
#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/frames/ui/JanelaAnexo.h"

// The error box of a store routine that failed (its own text, then the error).
void MostraFalhaArmazem28(const FalhaArmazem28& falha);

class QPushButton;
class QTabWidget;
class RegistroPaiFilhos;
struct TipoOrigemAnexo28;

// Annex 28, the vehicle fleet of the open bimester: the acquisitions, leases and
// cessions on the first three tabs, the vehicles of the chosen one on the fourth.
// The chosen origin is the current row of an origin grid when it is clicked or
// its tab entered, kept by its key. Each row is stored as it is written; the
// rules are in Anexo28.
class frmAnexo28 : public JanelaAnexo
{
    Q_OBJECT
public:
    // The levels, numbered as the tabs.
    enum Nivel { Aquisicoes, Locacoes, Cessoes, Veiculos };

    explicit frmAnexo28(const Sessao& sessao, QWidget* pai = nullptr);

    // The chosen origin (situacao 0 while none is chosen).
    Anexo28::OrigemEscolhida origemEscolhida() const;

public Q_SLOTS:
    // The open bimester's stored rows read again (an import wrote the tables); the
    // chosen origin stays the same.
    void PreencheGridAquisicao();
    void PreencheGridLocacao();
    void PreencheGridCessao();
    // The chosen origin's vehicles.
    void PreencheGridVeiculo();

protected:
    void carregaDados() override;
    // The row in edit of the tab on show written first, then those of the others.
    bool confereLinhas() override;

private:
    void criaOrigem(Nivel nivel, const char* nomeGrade, const char* titulo,
                    const TipoOrigemAnexo28& tipo);
    void criaVeiculos();
    // The current row of the origin grid becomes the chosen origin.
    void escolheOrigem(int nivel);
    void mudaAba(int aba);
    void copia();
    void abreInstrucoes();
    void escolheCodigo(int coluna);
    GradeRegistro* grade(int nivel) const;

    QTabWidget* m_abas = nullptr;
    GradeRegistro* m_origens[3] = {};
    GradeRegistro* m_veiculos = nullptr;
    QPushButton* m_importar = nullptr;
    RegistroPaiFilhos* m_registro = nullptr;
};
