// The liquidations tab of the Annex 14 window: the liquidations of the chosen
// commitment, their columns, the commitment's strip, the persons' lookups and
// the key a fiscal document type without one fills.
#include "frmAnexo14.h"

#include "TelaAnexo14.h"
#include "annexes/annex14/ListaAnexo14.h"
#include "annexes/annex14/SaldosAnexo14.h"
#include "annexes/frames/ui/RegistroPaiFilhos.h"
#include "platform/Mensagens.h"
#include "platform/ui/Grade.h"

#include <QLabel>

using namespace Anexo14;
using namespace TelaAnexo14;

// Builds the page only. montaAba recognises the count and the total by the Qtd_ and Total_
// prefixes of their object names and keeps them in this tab's Nivel, where preencheNivel later
// writes to them.
QWidget* frmAnexo14::montaAbaLiquidacoes()
{
    return montaAba(AbaLiquidacoes, QStringLiteral("GridLiquidacoes"),
                    faixaEmpenho(this, AbaLiquidacoes, 0));
}

// Sets the columns and the hooks that the shared level code calls: preencheNivel reads through
// consulta and aposLer, ligaNivel checks through critica, gravaNivel saves through grava. The grid
// must exist already, so montaAbaLiquidacoes has to run first.
void frmAnexo14::formataLiquidacoes()
{
    Nivel& n = m_niveis[AbaLiquidacoes];
    Grade* g = n.grade;
    g->removeColunas();
    // Columns are addressed by position through ColL, and the query's rows are loaded by position
    // too, so a column added or moved here needs the same change in both. The hidden ones carry
    // the ids that liquidacaoDe reads back.
    for (const ColunaGrade& c :
         {oculta("ID"), oculta("Bim.", TipoValor::Texto), oculta("ID Empenho"),
          coluna("Processo de despesa", 2000, 20), coluna("Nota de empenho", 2000, 15),
          coluna("Processo de pagamento", 2000, 20),
          coluna("Tipo do doc. fiscal", 2000, 0, TipoValor::Inteiro),
          coluna("Doc. fiscal", 2000, 9), coluna("Série doc. fiscal", 2000, 3),
          coluna("Data de emissão Doc. Fiscal", 1000, 10, TipoValor::Data),
          coluna("DENFOP", 2000, 44), coluna("Valor faturado", 2000, 14, TipoValor::Valor),
          coluna("Doc. Liquidação", 2000, 15),
          coluna("Data da liquidação", 1000, 10, TipoValor::Data),
          coluna("Valor liquidado", 2000, 14, TipoValor::Valor), coluna("Credor", 5000),
          coluna("Responsável p/ liquidação", 5000), oculta("idCredor"), oculta("idPessoa")})
        g->adicionaColuna(c);
    // These two belong to the commitment. liquidacaoDe does not read them, so anything typed here
    // would not be saved.
    for (ColL c : {ColL::Processo, ColL::Nota}) {
        g->defineEditavel(c, false);
        g->defineEstiloColuna(int(c), EstiloCinza);
    }
    // Filled only through the button, which writes the hidden id together with the name; free
    // typing would let the two disagree.
    for (ColL c : {ColL::Credor, ColL::Responsavel}) {
        g->defineEditavel(c, false);
        g->defineBotao(c, true);
    }
    // A copy of the column: the list set on it takes effect only once defineColuna hands it back.
    ColunaGrade tipoDoc = g->coluna(ColL::TipoDocFiscal);
    const QList<Opcao> tiposFiscais = TiposDocumentoFiscal(sessao().banco);
    // Without the reference rows no liquidation could name its document: said once, at opening.
    if (tiposFiscais.isEmpty())
        MostraMensagem(QStringLiteral("Problemas no carregamento dos tipos de Documentos Fiscais. "
                                      "Contactar suporte do VADU para resolver incidente"));
    tipoDoc.lista = itens(
        tiposFiscais,
        QStringLiteral("NÃO HÁ TIPO DE DOCUMENTOS FISCAIS DISPONÍVEIS, PROCEDER COM CORREÇÃO"));
    g->defineColuna(ColL::TipoDocFiscal, tipoDoc);

    // preencheNivel passes this less one to ResumoDe, as query fields are numbered one below the
    // grid's columns.
    n.colunaValor = int(ColL::Valor);
    n.consulta = [this] { return Liquidacoes(sessao().banco, IdEmpenhoSelecionado()); };
    // The commitment's liquidated amount is net of what was annulled of it.
    n.aposLer = [this] {
        // Runs after preencheNivel has put the sum of the rows in the same label, and replaces it.
        // somaMostrada still holds the sum of the rows.
        m_niveis[AbaLiquidacoes].total->setText(
            RetornaLiquidadoEmpenho(sessao().banco, QString::number(IdEmpenhoSelecionado())));
    };
    // The two flags come from the raw cells, because the Liquidacao carries plain amounts and an
    // empty cell must be told from a typed zero.
    n.critica = [this](const BufferLinha& v, bool nova) {
        return CriticaLiquidacao(
            sessao().banco, liquidacaoDe(v, nova), nova,
            {!v.valor(ColL::ValorFaturado).isNull(), !v.valor(ColL::Valor).isNull()});
    };
    n.grava = [this](const BufferLinha& v, bool nova) {
        const Liquidacao l = liquidacaoDe(v, nova);
        return nova ? CadeiaDe(sessao()).insere(l) : CadeiaDe(sessao()).atualiza(l);
    };
    // The labels are found by object name, so a name changed in the strip must change here as
    // well.
    n.aoVincular = [this](qint64 idEmpenho) {
        const CabecalhoEmpenho c = CabecalhoDoEmpenho(sessao(), idEmpenho);
        findChild<QLabel*>(QStringLiteral("Label19_1"))->setText(c.processo);
        findChild<QLabel*>(QStringLiteral("Label18_1"))->setText(c.nota);
        findChild<QLabel*>(QStringLiteral("Label19_2"))->setText(c.institucional);
        defineValoresPadrao(AbaLiquidacoes,
                            {{int(ColL::Processo), c.processo}, {int(ColL::Nota), c.nota}});
    };
}

Liquidacao frmAnexo14::liquidacaoDe(const BufferLinha& v, bool nova) const
{
    Liquidacao l;
    l.id = nova ? 0 : v.inteiro(ColL::Id);
    l.bimestre = v.texto(ColL::Bim);
    // The parent is the commitment selected at the moment of the check or the save, for changed
    // rows as well as new ones; the row's own hidden parent id is not used.
    l.idEmpenho = IdEmpenhoSelecionado();
    l.tipoDocumentoFiscal = v.inteiro(ColL::TipoDocFiscal);
    l.processoPagamento = v.texto(ColL::ProcessoPagamento);
    l.numeroDocumentoFiscal = v.texto(ColL::DocFiscal);
    l.serieDocumentoFiscal = v.texto(ColL::Serie);
    l.dataEmissaoDocumentoFiscal = v.data(ColL::DataEmissao);
    l.chave = v.texto(ColL::Chave);
    l.valorFaturado = v.moeda(ColL::ValorFaturado);
    l.numeroDocumentoLiquidacao = v.texto(ColL::DocLiquidacao);
    l.dataLiquidacao = v.data(ColL::DataLiquidacao);
    l.valor = v.moeda(ColL::Valor);
    l.credor = v.inteiro(ColL::IdCredor);
    l.responsavel = v.inteiro(ColL::IdResponsavel);
    return l;
}

void frmAnexo14::ligaLiquidacoes()
{
    ligaNivel(AbaLiquidacoes);
    Grade* g = m_niveis[AbaLiquidacoes].grade;
    connect(g, &Grade::botaoCelula, this, &frmAnexo14::botaoLiquidacao);
    connect(g, &Grade::cliqueDuplo, this, [this] { btnPagamento_Click(); });
    // A fiscal document type without a key fills the key.
    connect(g, &Grade::aposEdicao, this, [g](int coluna) {
        // Other types leave the key cell as it stands; for these, a key already typed is
        // overwritten.
        if (ColL(coluna) == ColL::TipoDocFiscal && TipoSemChave(g->valor(coluna).toLongLong()))
            g->defineValor(ColL::Chave, ChaveZerada);
    });
}

// Any button column other than Credor is taken as the responsible person's, so a third button on
// this grid would need its own case here.
void frmAnexo14::botaoLiquidacao(int coluna)
{
    Grade* g = m_niveis[AbaLiquidacoes].grade;
    try {
        const auto p = LocalizaPessoa(this);
        if (!p) return;
        const bool credor = ColL(coluna) == ColL::Credor;
        // The responsible must be a natural person, while a creditor may be of either kind.
        // Another choice is dropped without a notice and the row keeps what it had.
        if (!credor && !pessoaFisica(*p)) return;
        g->defineValor(credor ? ColL::Credor : ColL::Responsavel, pessoaTexto(*p));
        // This id is what gets saved; the name above is only shown.
        g->defineValor(credor ? ColL::IdCredor : ColL::IdResponsavel, p->idPessoa.toLongLong());
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao clicar no botão."), e);
    }
}
