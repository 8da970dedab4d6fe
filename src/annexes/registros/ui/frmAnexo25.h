#pragma once

#include <QWidget>

class GradeRegistro;
class QCheckBox;
class QLabel;
class QTabWidget;
class RegistroPaiFilhos;

// "Anexo 25 - Relação de Suprimento de Fundos": the advances of funds of the
// bimester (and, on request, of the earlier ones) and, on the second tab, the
// accountings of the advance chosen. Each row is written at once.
class frmAnexo25 : public QWidget
{
    Q_OBJECT
public:
    enum Nivel { Concessoes, Prestacoes };

    explicit frmAnexo25(QWidget* pai = nullptr);

    void PreencheGrid();

protected:
    void closeEvent(QCloseEvent* evento) override;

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
