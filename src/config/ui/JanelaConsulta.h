#pragma once

#include "platform/MatrizGrid.h"
#include "platform/ui/GradeTipos.h"

#include <QDialog>
#include <QVariantList>
#include <functional>

class Grade;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QHBoxLayout;
class Consulta;

// The frame the lookup windows share: a read-only grid over the window's row
// array, OK (or a double click) hands the current row back and closes,
// "&Fechar" closes without a choice. Each window sets up its own filters (in
// areaFiltros), extra buttons (in areaBotoes, left of OK) and its list's query.
//
// The names and texts of the grid and the two buttons, and whether the grid and
// the button row sit in group boxes, are the window's (AparenciaConsulta).
struct AparenciaConsulta
{
    QString textoOk{};
    QString nomeGrade = QStringLiteral("GridEX1");
    QString nomeOk = QStringLiteral("cmdOk");
    QString nomeFechar = QStringLiteral("cmdFechar");
    QString textoFechar = QStringLiteral("&Fechar");
    QString nomeMolduraGrade{}; // not empty: the grid sits in a group box of that name
    QString tituloBotoes{};     // not empty: the buttons sit in a group box of that title
};

class JanelaConsulta : public QDialog
{
    Q_OBJECT
public:
    // The first two cells of the chosen row, valid after a choice.
    bool escolhido() const { return m_escolhido; }
    QString codigoEscolhido() const { return m_codigo; }
    QString descricaoEscolhida() const { return m_descricao; }

Q_SIGNALS:
    // A row was chosen (before the window closes), for openers that keep no pointer.
    void escolha(const QString& codigo, const QString& descricao);

protected:
    JanelaConsulta(const QString& nome, const QString& titulo, const QString& textoOk, QWidget* pai,
                   const QString& nomeGrade = QStringLiteral("GridEX1"));
    JanelaConsulta(const QString& nome, const QString& titulo, const AparenciaConsulta& aparencia,
                   QWidget* pai);

    // The two columns; a failure shows `erroFormato` through the error box.
    void
    formataGrade(const QString& coluna1, const QString& coluna2,
                 const QString& erroFormato = QStringLiteral("Erro ao tentar Formatar o Grid."));
    // Any columns (read-only; a width of 0 hides one), numbered as the window's enum.
    void
    formataGrade(const QList<ColunaGrade>& colunas,
                 const QString& erroFormato = QStringLiteral("Erro ao tentar Formatar o Grid."));
    // The rows of a statement on the body database, read by the columns' kinds.
    void carregaSql(const QString& sql, const QVariantList& parametros);
    // Puts the result into the array and the grid; a failure of the query
    // passed in as a function shows "Erro na Exibição dos Dados".
    // manterSeVazia: an empty answer leaves the rows shown as they were.
    void carrega(const std::function<Consulta()>& consulta, bool manterSeVazia = false);
    // Called with a current row before the window closes.
    virtual void entrega(const QString& codigo, const QString& descricao);
    // The current row (1..n) chosen: by default its first two cells go to entrega.
    // Answers false to keep the window open.
    virtual bool entregaLinha(int linha);
    // OK with no row chosen: by default nothing happens.
    virtual void semEscolha() {}
    void escolhe();
    // Enter on the list picks its current row, as "&Ok" does.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    Grade* grade() const { return m_grade; }
    MatrizGrid& matriz() { return m_matriz; }
    QVBoxLayout* areaFiltros() const { return m_filtros; }
    QHBoxLayout* areaBotoes() const { return m_botoes; }
    // The grid's group box (null unless AparenciaConsulta names one).
    QGroupBox* molduraGrade() const { return m_moldura; }
    // The text shown when the grid fails to read one of its rows.
    void defineErroLeitura(const QString& texto) { m_erroLeitura = texto; }

private:
    Grade* m_grade;
    QGroupBox* m_moldura = nullptr;
    QVBoxLayout* m_filtros;
    QHBoxLayout* m_botoes;
    MatrizGrid m_matriz;
    QString m_erroLeitura = QStringLiteral("Erro na Exibição dos Dados");
    bool m_escolhido = false;
    QString m_codigo;
    QString m_descricao;
};
