#pragma once

#include "annexes/frames/ui/JanelaAnexo.h"

class GradeRegistro;
class QCheckBox;
class QLabel;
class QTabWidget;
class RegistroPaiFilhos;

// "Anexo 21 - Relação de Transferências Voluntárias": the transfers of the
// bimester (and, on request, of the earlier ones) and, on the other tabs, the
// amendments and executions entered in the bimester for the transfer chosen.
// Each row is written at once.
class frmAnexo21 : public JanelaAnexo
{
    Q_OBJECT
public:
    enum Nivel { Convenios, Aditivos, Execucoes };

    explicit frmAnexo21(const Sessao& sessao, QWidget* pai = nullptr);

protected:
    void carregaDados() override;
    // The row in edit of the tab on show written first, then those of the other tabs.
    bool confereLinhas() override;

private:
    void mudaAba(int aba);
    void defineFilho(Nivel nivel, GradeRegistro* grade, int pagina);
    GradeRegistro* gradeAtual() const;

    QTabWidget* m_abas;
    GradeRegistro* m_convenios;
    GradeRegistro* m_aditivos;
    GradeRegistro* m_execucoes;
    QCheckBox* m_anteriores;
    QLabel* m_processo;
    QLabel* m_processoExe;
    RegistroPaiFilhos* m_registro;
};
