#pragma once

#include "annexes/annex14/EntradaAnexo14.h"
#include "platform/MatrizGrid.h"

#include <QWidget>
#include <functional>

class Consulta;
class Grade;
class BufferLinha;
class ModeloEmpenhos;
class QCheckBox;
class QLabel;
class QMenu;
class QTableView;
class QTabWidget;
class RegistroPaiFilhos;

// "Anexo 14 - Empenhos, Liquidações e Pagamentos": the chain of the body's
// expenditure, one tab a level. The commitments tab lists the year's commitments
// as they are shown (ModeloEmpenhos) with an entry grid under the list for the
// commitment chosen and for a new one; every lower tab shows the children of the
// one parent it was opened for (the levels stand on RegistroPaiFilhos, which
// keeps each level's chosen row by its id). Every row goes to its table at once
// through the chain's writer (Anexo14::Cadeia), which holds the limits.
class frmAnexo14 : public QWidget
{
    Q_OBJECT
public:
    // Tabs of SSTab1, by index.
    enum Aba {
        AbaEmpenhos = 0,
        AbaLiquidacoes,
        AbaPagamentos,
        AbaRetencoes,
        AbaAnulacoesEmpenho,
        AbaAnulacoesLiquidacao,
        AbaAnulacoesPagamento,
        QuantidadeAbas
    };

    explicit frmAnexo14(QWidget* pai = nullptr);
    ~frmAnexo14() override;

public Q_SLOTS:
    // The walk down the chain, from the current row of the grid above (also the
    // items of the main window's popup, which call them by name).
    void btnLiquidacao_Click();
    void btnPagamento_Click();
    void btnAnulacaoEmpenho_Click();
    void btnAnulacaoLiquidacao_Click();
    void btnAnulacaoPagamento_Click();

public:
    void PreencheGrid();
    qint64 IdEmpenhoSelecionado() const;
    qint64 IdLiquidacaoSelecionada() const;
    qint64 IdPagamentoSelecionado() const;

    QTabWidget* abas() const { return m_abas; }
    QTableView* listaEmpenhos() const { return m_lista; }
    ModeloEmpenhos* modeloEmpenhos() const { return m_modelo; }
    Grade* gradeEmpenho() const { return m_edicao; }
    Grade* grade(int aba) const;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    struct Nivel
    {
        Grade* grade = nullptr;
        MatrizGrid matriz;
        QLabel* quantidade = nullptr;
        QLabel* total = nullptr;
        int colunaValor = 0;
        Moeda somaMostrada; // the strip's total: the annulment limits add to it
        std::function<Consulta()> consulta;
    };

    void montaTela();
    QWidget* montaAbaEmpenhos();
    QWidget* montaAba(int aba, const QString& nomeGrade, const QList<QWidget*>& faixa);
    QWidget* montaAbaAnulacao(int aba, const QString& nomeGrade, const QStringList& campos);
    void defineRotuloAnulacao(int aba, int campo, const QString& texto);
    void formataGradeEmpenho();
    void formataGrades();
    void ligaEdicaoEmpenho();
    void ligaNivel(int aba);
    void ligaCriticasCelula(int aba);
    void defineNiveis();
    void ConfiguraModoEmpresa();
    void ConfiguraAbasEmpresa();
    void cliqueChkPortaria(bool marcado);
    void mudaAba(int aba);
    void mostraPai(int aba);
    void preencheNivel(int aba);
    void mostraEmpenhoNaEdicao(int linhaModelo);
    void gravar();
    void excluir();
    void excluiEmpenho();
    void relatorioHtml();
    void relatorioPdf();
    void botaoEmpenho(int coluna);
    void botaoNivel(int aba, int coluna);
    void menuContexto(int aba, const QPoint& ponto);
    bool gravaNivel(int aba, const BufferLinha& v, bool nova, qint64& id);
    Anexo14::Liquidacao liquidacaoDe(const BufferLinha& v, bool nova) const;
    Anexo14::Pagamento pagamentoDe(const BufferLinha& v, bool nova) const;
    Anexo14::Anulacao anulacaoDe(int aba, const BufferLinha& v, bool nova) const;
    Anexo14::Recusa criticaNivel(int aba, const BufferLinha& v, bool nova) const;
    int linhaLista() const;
    bool empresa() const;

    QTabWidget* m_abas = nullptr;
    QTableView* m_lista = nullptr;
    ModeloEmpenhos* m_modelo = nullptr;
    Grade* m_edicao = nullptr;
    MatrizGrid m_matrizEdicao;
    Nivel m_niveis[QuantidadeAbas];
    QCheckBox* m_chkPortaria = nullptr;
    QCheckBox* m_chkBimAnteriores = nullptr;
    QLabel* m_qtdEmpenhos = nullptr;
    QLabel* m_valorEmpenhado = nullptr;
    QLabel* m_saldo = nullptr;
    QMenu* m_popup = nullptr;
    RegistroPaiFilhos* m_registro = nullptr;
    int m_abaAnterior = 0;
    bool m_mudandoPortaria = false;
    bool m_maximizada = false;
};
