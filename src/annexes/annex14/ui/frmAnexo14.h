#pragma once

#include "annexes/annex14/CadeiaAnexo14.h"
#include "annexes/annex14/EntradaAnexo14.h"
#include "annexes/frames/ui/JanelaAnexo.h"
#include "platform/MatrizGrid.h"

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
// through the chain's writer (Anexo14::Cadeia), which holds the limits; the life
// cycle (the question before a typed row is dropped, the buttons, the size, the
// reading again after an import) is JanelaAnexo's.
//
// The window is written in one file a level: frmAnexo14.cpp (the window, its
// walk down the chain, its buttons and company mode), frmAnexo14Empenhos.cpp,
// frmAnexo14Niveis.cpp (what the lower tabs share), frmAnexo14Liquidacoes.cpp,
// frmAnexo14Pagamentos.cpp and frmAnexo14Anulacoes.cpp.
class frmAnexo14 : public JanelaAnexo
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

    explicit frmAnexo14(const Sessao& sessao, QWidget* pai = nullptr);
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
    // The commitments of the first tab read again (the check box "Exibir
    // empenhos de bimestres anteriores" asks for it). The whole window is read
    // again by the frame's JanelaAnexo::PreencheGrid.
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
    // The load: company mode, then the commitments (or a company's payments).
    void carregaDados() override;
    // "&Gravar" writes the row of the tab in sight, then any row left typed on
    // another tab (the close's Sim stores them all).
    bool confereLinhas() override;
    // As it goes, the window empties the lower tabs.
    bool aoFechar() override;

private:
    // A tab below the commitments: its grid over its rows, its strip, and what
    // its level reads, checks and writes.
    struct Nivel
    {
        Grade* grade = nullptr;
        MatrizGrid matriz;
        QLabel* quantidade = nullptr;
        QLabel* total = nullptr;
        int colunaValor = 0;
        Moeda somaMostrada; // the strip's total: the annulment limits add to it
        std::function<Consulta()> consulta;
        // Before the rows are read, and the strip's figures once they are.
        std::function<void()> antesDeLer;
        std::function<void()> aposLer;
        std::function<Anexo14::Recusa(const BufferLinha& v, bool nova)> critica;
        std::function<Anexo14::Resultado(const BufferLinha& v, bool nova)> grava;
        // By default the chain's writer deletes the row.
        std::function<Anexo14::Resultado(qint64 id)> exclui;
        // The parent chosen for the tab (its strip, a new row's defaults).
        std::function<void(qint64 idPai)> aoVincular;
        // Counts the readings and emptyings of the tab: a reading put off until the grid
        // has finished a write is dropped when the tab was emptied or read meanwhile.
        int leituras = 0;
    };

    // frmAnexo14.cpp: the window.
    void montaTela();
    void montaRodape();
    void montaMenu();
    void defineNiveis();
    void mudaAba(int aba);
    void menuContexto(int aba, const QPoint& ponto);
    void excluir();
    void relatorioHtml();
    void relatorioPdf();
    void ConfiguraModoEmpresa();
    void ConfiguraAbasEmpresa();
    void cliqueChkPortaria(bool marcado);
    bool empresa() const;
    static Anexo14::Nivel nivelDaAba(int aba);

    // frmAnexo14Empenhos.cpp: the commitments.
    QWidget* montaAbaEmpenhos();
    void formataGradeEmpenho();
    void ligaEdicaoEmpenho();
    void mostraEmpenhoNaEdicao(int linhaModelo);
    void botaoEmpenho(int coluna);
    void excluiEmpenho();
    int linhaLista() const;

    // frmAnexo14Niveis.cpp: what the lower tabs share.
    QWidget* montaAba(int aba, const QString& nomeGrade, const QList<QWidget*>& faixa);
    // After every grid's set-up: their look, and the lower tabs empty.
    void preparaGrades();
    bool gravaNivel(int aba, const BufferLinha& v, bool nova, qint64& id);
    void ligaNivel(int aba);
    void preencheNivel(int aba);
    void defineValoresPadrao(int aba, const QList<std::pair<int, QString>>& valores);

    // frmAnexo14Liquidacoes.cpp, frmAnexo14Pagamentos.cpp, frmAnexo14Anulacoes.cpp.
    QWidget* montaAbaLiquidacoes();
    void formataLiquidacoes();
    void ligaLiquidacoes();
    void botaoLiquidacao(int coluna);
    Anexo14::Liquidacao liquidacaoDe(const BufferLinha& v, bool nova) const;
    QWidget* montaAbaPagamentos();
    void formataPagamentos();
    void ligaPagamentos();
    void botaoPagamento(int coluna);
    Anexo14::Pagamento pagamentoDe(const BufferLinha& v, bool nova) const;
    QWidget* montaAbaAnulacao(int aba, const QString& nomeGrade, const QStringList& campos);
    void montaAbasAnulacao();
    void formataAnulacoes();
    void ligaAnulacoes(int aba);
    void mostraPai(int aba);
    Anexo14::Anulacao anulacaoDe(int aba, const BufferLinha& v, bool nova) const;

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
};
