#pragma once

#include "config/ui/JanelaConsulta.h"

class QLineEdit;

// The source, unit and programme lookups. Each lists its rows at opening,
// searches on "&Consultar" or Enter in a filter box, and hands the chosen row
// back to its opener through JanelaConsulta::escolha (code and description)
// before it closes; the opener writes it into its own row.
class ConsultaClassificacao : public JanelaConsulta
{
    Q_OBJECT
public:
    void Consultar();

protected:
    ConsultaClassificacao(const QString& nome, const QString& titulo, QWidget* pai);
    // A filter box under its caption; Enter in it searches.
    QLineEdit* adicionaFiltro(const QString& nome, const QString& legenda);
    void concluiFiltros(bool novaConsulta);
    virtual Consulta busca() = 0;

private:
    QList<QLineEdit*> m_caixas;
    class QGridLayout* m_grade;
    int m_filtros = 0;
};

class frmAnexo01_Fonte : public ConsultaClassificacao
{
    Q_OBJECT
public:
    explicit frmAnexo01_Fonte(QWidget* pai = nullptr);

protected:
    Consulta busca() override;

private:
    QLineEdit* m_txtCodigo;
};

class frmAnexo01_institucional : public ConsultaClassificacao
{
    Q_OBJECT
public:
    explicit frmAnexo01_institucional(QWidget* pai = nullptr);

protected:
    Consulta busca() override;

private:
    QLineEdit* m_txtCodigo;
    QLineEdit* m_txtOrgao;
};

// Three columns: programme code, project code, project description.
class frmAnexo01_Programatica : public ConsultaClassificacao
{
    Q_OBJECT
public:
    explicit frmAnexo01_Programatica(QWidget* pai = nullptr);

Q_SIGNALS:
    void escolhaProjeto(const QString& programa, const QString& projeto, const QString& descricao);

protected:
    Consulta busca() override;
    void entrega(const QString& codigo, const QString& descricao) override;

private:
    QLineEdit* m_txtPrograma;
    QLineEdit* m_txtProjeto;
    QLineEdit* m_txtOrgao;
};
