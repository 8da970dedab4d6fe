#pragma once

#include "annexes/frames/ui/JanelaAnexo.h"

class GradeRegistro;
class QCheckBox;
class QLabel;
class QTabWidget;
class RegistroPaiFilhos;

// "Anexo 25 - Relação de Suprimento de Fundos": the advances of funds of the
// bimester (and, on request, of the earlier ones) and, on the second tab, the
// accountings of the advance chosen. Each row is written at once.
class frmAnexo25 : public JanelaAnexo
{
    Q_OBJECT
public:
    enum Nivel { Concessoes, Prestacoes };

    explicit frmAnexo25(const Sessao& sessao, QWidget* pai = nullptr);

protected:
    void carregaDados() override;
    // The row in edit of the tab on show written first, then the other tab's.
    bool confereLinhas() override;

private:
    void botao(int coluna);
    void mudaAba(int aba);
    GradeRegistro* gradeAtual() const;

    QTabWidget* m_abas;
    GradeRegistro* m_concessoes;
    GradeRegistro* m_prestacoes;
    QCheckBox* m_anteriores;
    QLabel* m_suprimento;
    RegistroPaiFilhos* m_registro;
    qint64 m_idConcessao = 0;
    QString m_processo;
};
