/*
 * Edits the contracts on one page and the amendments of the chosen contract on the other. The
 * constructor builds both grids and then hands them to RegistroPaiFilhos, which ties each
 * amendment to its parent. The grids' callbacks reach that object through m_registro, so the first
 * fill has to wait until both levels are set up. Judging a row is left to the functions of
 * Anexo13, called from each grid's `critica` with the confirmed values. The amendments show data
 * taken from the contracts grid, so that grid must be filled first.
 */
#include "frmAnexo13.h"

#include "annexes/annex13/Anexo13.h"
#include "annexes/annex13/descricao/DescricaoAnexo13.h"
#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/frames/ui/GradesRegistros.h"
#include "annexes/frames/ui/RegistroPaiFilhos.h"
#include "config/ui/frmConsultaGeral.h"
#include "config/ui/frmLocalizaPessoas.h"
#include "platform/Bimestre.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Janelas.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/RotinasJanelas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using Anexo13::ColAditivo;
using Anexo13::ColContrato;

namespace {

using P = GradeRegistro::Papel;

// The role defaults to a field of the row; the amendments' two columns copied from the contract
// pass P::Nada instead.
GradeRegistro::Coluna texto(const char* titulo, int largura, int tamanho, P papel = P::Campo)
{
    return {{.titulo = QString::fromUtf8(titulo),
             .largura = largura,
             .tamanhoMaximo = tamanho,
             .alinhamento = Alinhamento::Esquerda},
            papel};
}

GradeRegistro::Coluna valor(const char* titulo, int largura)
{
    return {{.titulo = QString::fromUtf8(titulo),
             .largura = largura,
             .tamanhoMaximo = 20,
             .tipo = TipoValor::Valor,
             .alinhamento = Alinhamento::Direita}};
}

GradeRegistro::Coluna colunaData(const char* titulo)
{
    return {{.titulo = QString::fromUtf8(titulo),
             .largura = 1500,
             .tamanhoMaximo = 10,
             .tipo = TipoValor::Data}};
}

// A hidden column, captioned with the described column it holds.
GradeRegistro::Coluna oculta(const QString& titulo, P papel, TipoValor tipo = TipoValor::Inteiro)
{
    // The user can neither see nor change such a column, but code still reaches it by position to
    // read keys, the period and the person's id.
    return {{.titulo = titulo, .largura = 0, .tipo = tipo, .visivel = false, .editavel = false},
            papel};
}

// The legal bases an amendment may cite (the codes from "56" on); empty when
// the lookup was closed without a choice.
QString EscolheBaseLegal(QWidget* pai)
{
    frmConsultaGeral f(pai);
    f.tabela = Descricao13::TabelaBaseLegal();
    // The name must match the filter registered for this lookup table, which is what limits the
    // list.
    f.anexo = QStringLiteral("13B");
    Janelas::ExibeModal(f);
    return f.selecionado;
}

// The delete's question; the contracts' and the amendments' differ by a blank.
GradeRegistro::Exclusao exclusao(const QString& pergunta)
{
    return {.pergunta = pergunta, .titulo = QStringLiteral("Excluir"), .icone = Icone::Pergunta};
}

} // namespace

frmAnexo13::frmAnexo13(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaAnexo(sessaoAberta,
                  {.nome = QStringLiteral("frmAnexo13"),
                   .titulo = QStringLiteral(
                       "Anexo 13 - Relação De Procedimentos Licitatórios, De Contratos "
                       "Administrativos E De Termos Aditivos Formalizados"),
                   .ajuda = 10013,
                   .erroCarga = QStringLiteral("Erro na exibição dos Dados"),
                   .sucesso = {},
                   .tabelas = {Anexo13::Contratos().tabela, Anexo13::Aditivos().tabela}},
                  pai)
{
    // The tab widget has to exist first, as both functions add their page to it. Their order makes
    // the contracts page 0 and the amendments page 1, and the delete button, the page change below
    // and each level's `pagina` count on that.
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("SSTab1"));
    criaContratos();
    criaAditivos();
    corpo()->addWidget(m_abas);

    QPushButton* anexo38 =
        Botao(this, QStringLiteral("cmdAnexo38"), QStringLiteral("Anexo &38"),
              QStringLiteral("Atualizar a lista de recibos do Anexo 38 - Licitações, Dispensas e "
                             "Inexigibilidades"));
    botoes()->addWidget(anexo38);
    // The receipts the contracts cite come from the court; neither grid changes.
    connect(anexo38, &QPushButton::clicked, this, [this] {
        // The routine is called directly below, so its presence must be settled first.
        if (!Disponivel(Rotinas().SincronizaAnexo38, QStringLiteral("A atualização do Anexo 38")))
            return;
        Ampulheta a;
        Rotinas().SincronizaAnexo38(sessao(), sessao().pastaDados);
    });
    QPushButton* excluir = Botao(this, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir"),
                                 QStringLiteral("Excluir linha selecionada"));
    botoes()->addWidget(excluir);
    connect(excluir, &QPushButton::clicked, this,
            [this] { (m_abas->currentIndex() == 0 ? m_contratos : m_aditivos)->excluiLinha(); });

    // Choosing the amendments page binds it to the contract the cursor stands on
    // (before the frame reads the page for the chosen one).
    connect(m_abas, &QTabWidget::currentChanged, this, [this](int pagina) {
        // A key above zero stands for a stored contract. On a row without one the choice stays as
        // it was.
        const qint64 chave = m_registro->chaveAtual(Contratos);
        if (pagina == 1 && chave > 0) m_registro->escolhe(Contratos, chave);
    });
    // The place of this line matters. Qt runs slots in the order they were connected, so the page
    // handler above comes ahead of any connection this object makes on m_abas. That handler uses
    // m_registro unchecked, and it is harmless until now only because the pages were added before
    // it was connected: adding the first page already emits currentChanged.
    m_registro = new RegistroPaiFilhos(sessao().periodo, m_abas, this);
    // The contracts have no level above them, hence -1; the amendments below name Contratos as
    // their parent.
    m_registro->adicionaRegistro(Contratos, -1, m_contratos);
    m_registro->nivel(Contratos).pagina = 0;
    m_registro->nivel(Contratos).colunaPeriodo = int(ColContrato::Bim);
    m_registro->adicionaRegistro(
        Aditivos, Contratos, m_aditivos, Anexo13::ColunaContrato(),
        QStringLiteral(" Não é possível excluir contrato,Existe(m) Aditivo(s) Relacionado(s)"));
    RegistroPaiFilhos::Nivel& a = m_registro->nivel(Aditivos);
    a.pagina = 1;
    a.colunaPeriodo = int(ColAditivo::Bim);
    a.msgOutroPeriodo =
        QStringLiteral("Aditivo Não Pode Ser Modificado,Pertence a Outro Bimestre ");
    a.segueOPai = true;
    // The caption names the contract the amendments hang on, as they are read.
    const auto le = a.preenche;
    // Wraps the fill already set on the level, which is kept in `le` and called last, so the level
    // must have been added before this. When the contract's row is not in the grid the caption
    // keeps its former text, and the amendments are read all the same.
    a.preenche = [this, le](qint64 chave) {
        const int l = m_registro->linhaDaChave(Contratos, chave);
        if (l > 0)
            m_lblAditivo->setText(
                Anexo13::RotuloContrato(m_contratos->texto(l, ColContrato::Processo),
                                        m_contratos->texto(l, ColContrato::Numero)));
        le(chave);
    };
    connect(m_contratos, &Grade::cliqueDuplo, this, [this] { m_registro->desce(Aditivos); });

    observa(m_contratos, false);
    observa(m_aditivos, false);
    // Each row the grids store is the window's own writing, not an outside change.
    for (GradeRegistro* g : {m_contratos, m_aditivos})
        GradesRegistros::AoGravar(*g, this, [this] { marcaGravado(); });
    FormataGridsForm(*this);
    PreencheGrid();
}

void frmAnexo13::criaContratos()
{
    QWidget* pagina = new QWidget;
    auto* leiaute = new QVBoxLayout(pagina);
    // The order must match ColContrato, whose members the callbacks use as column positions.
    QList<GradeRegistro::Coluna> colunas{
        texto("Processo da Despesa", 2000, 20),
        texto("Número Recibo Anexo 38", 2000, 14),
        texto("Número Contrato", 3000, 30),
        valor("Valor Contrato", 1900),
        colunaData("Início Vigência"),
        colunaData("Término Vigência"),
        colunaData("Data Assinatura"),
        colunaData("Data Publicação"),
        oculta(Descricao13::Contratos().campo(), P::Numero),
        oculta("Bimestre", P::Periodo, TipoValor::Texto),
        oculta("idPessoa", P::Campo),
        {{.titulo = QStringLiteral("Pessoa Contratada"),
          .largura = 5000,
          .editavel = false,
          .botao = true},
         P::Nada},
    };
    // The page is the grid's parent and the tab widget takes over the page, so Qt deletes the grid
    // with the window and m_contratos must not be deleted by hand.
    m_contratos = new GradeRegistro(
        RegistroLivre(sessao().banco, Anexo13::Contratos(), sessao().periodo), colunas,
        exclusao(QStringLiteral("Confirma exclusão da Linha ?")), pagina);
    m_contratos->setObjectName(QStringLiteral("GridContrato"));
    GradeRegistro* g = m_contratos;
    // The person's name and number, read with the row (it is not a column of
    // the table).
    g->completaLinha = [this](BufferLinha& b) {
        // The label is worked out from the hidden id each time a row is read. A row without a
        // person asks with id 0, which is what toLongLong gives for a null value.
        b.define(int(ColContrato::Pessoa),
                 Anexo13::RotuloPessoa(sessao().banco,
                                       b.valor(int(ColContrato::IdPessoa)).toLongLong()));
    };
    connect(g, &Grade::botaoCelula, this, [this](int coluna) {
        if (coluna == int(ColContrato::Pessoa)) escolhePessoa();
    });
    g->aposEditar = [this](int coluna) { aposEditarContrato(coluna); };
    // A contract with amendments is refused before any question.
    g->antesExcluir = [this](const LinhaRegistro& l) {
        return Anexo13::CriticaExclusaoContrato(sessao().banco, l.seq, FalhaComCaixa());
    };
    g->critica = [this](const LinhaConfirmada& linha) {
        // The values come from the confirmed row and not from the grid's cells; nova() lets the
        // check tell a new contract from a changed one.
        return Anexo13::CriticaContrato(sessao().banco,
                                        {.processo = linha.valor(ColContrato::Processo),
                                         .recibo = linha.valor(ColContrato::Recibo),
                                         .numero = linha.valor(ColContrato::Numero),
                                         .valor = linha.valor(ColContrato::Valor),
                                         .inicio = linha.valor(ColContrato::Inicio),
                                         .termino = linha.valor(ColContrato::Termino),
                                         .assinatura = linha.valor(ColContrato::Assinatura),
                                         .publicacao = linha.valor(ColContrato::Publicacao),
                                         .idPessoa = linha.valor(ColContrato::IdPessoa)},
                                        linha.nova(), FalhaComCaixa());
    };
    leiaute->addWidget(g);

    auto* legenda = new QHBoxLayout;
    const auto caixa = [pagina](const char* nome, const QString& fundo) {
        auto* l = new QLabel(pagina);
        l->setObjectName(QString::fromLatin1(nome));
        l->setFixedSize(Pixels(255), Pixels(255));
        l->setFrameShape(QFrame::Box);
        l->setAutoFillBackground(true);
        l->setStyleSheet(QStringLiteral("background-color: %1;").arg(fundo));
        return l;
    };
    const auto rotulo = [pagina](const char* nome, const char* texto) {
        auto* l = new QLabel(QString::fromUtf8(texto), pagina);
        l->setObjectName(QString::fromLatin1(nome));
        l->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
        return l;
    };
    legenda->addWidget(caixa("Label1", QStringLiteral("rgb(224, 224, 224)")));
    legenda->addWidget(rotulo("Label2", "Licitações de Bimestres Anteriores"));
    // This swatch takes the palette's base colour and so follows the theme, whereas the grey of
    // the earlier periods is fixed.
    legenda->addWidget(caixa("Label3", QStringLiteral("palette(base)")));
    legenda->addWidget(rotulo("Label4", "Licitações do Bimestre"));
    legenda->addStretch();
    leiaute->addLayout(legenda);
    m_abas->addTab(pagina, QStringLiteral("Contratos Administrativos"));
}

void frmAnexo13::criaAditivos()
{
    QWidget* pagina = new QWidget;
    auto* leiaute = new QVBoxLayout(pagina);
    m_lblAditivo = new QLabel(QStringLiteral("Contrato:"), pagina);
    m_lblAditivo->setObjectName(QStringLiteral("lblAditivo"));
    leiaute->addWidget(m_lblAditivo);
    // The lambdas below capture this copy by value, because they outlive this function.
    const Banco banco = sessao().banco;
    GradeRegistro::Coluna fundamento = texto("Fundamento Legal", 4500, 150);
    fundamento.grade.botao = true;
    // Stored as its code; shown with its description.
    fundamento.mostra = [banco](const QVariant& v) -> QVariant {
        // Text for which no description is found is shown as it stands, so an unknown code stays
        // visible instead of leaving a blank cell.
        const QString t = Anexo13::BaseLegal(banco, v.toString());
        return t.isEmpty() ? v : QVariant(t);
    };
    fundamento.grava = [](const QVariant& v) -> QVariant {
        // After an edit the cell holds the description, put there by aposEditarAditivo, so the
        // text is turned back into its code before it is stored. Null is passed through and never
        // looked up.
        return v.isNull() ? v : QVariant(Anexo13::CodigoBaseLegal(v.toString()));
    };
    GradeRegistro::Coluna processo = texto("Processo da Despesa", 2000, 15, P::Nada);
    GradeRegistro::Coluna contrato = texto("Processo do Contrato", 2000, 18, P::Nada);
    for (GradeRegistro::Coluna* c : {&processo, &contrato}) {
        // Both are filled from the parent contract whenever a row is read, in the leituraLinha
        // handler below, and are no data of the amendment itself.
        c->calculada = true;
    }
    // The order must match ColAditivo, for the same reason as in the contracts grid.
    QList<GradeRegistro::Coluna> colunas{
        processo,
        contrato,
        texto("Número Termo", 2000, 18),
        texto("Objetivo", 3500, 150),
        fundamento,
        valor("Valor", 2000),
        colunaData("Início Vigência"),
        colunaData("Término Vigência"),
        colunaData("Data Assinatura"),
        colunaData("Data Publicação"),
        oculta(Descricao13::Aditivos().campo(), P::Numero),
        oculta(Descricao13::ColunaContrato(), P::Nada),
        oculta("Bimestre", P::Periodo, TipoValor::Texto),
    };
    m_aditivos =
        new GradeRegistro(RegistroLivre(banco, Anexo13::Aditivos(), sessao().periodo), colunas,
                          exclusao(QStringLiteral("Confirma exclusão da Linha?")), pagina);
    m_aditivos->setObjectName(QStringLiteral("GridAditivo"));
    GradeRegistro* g = m_aditivos;
    // The contract's own numbers, on every row of it.
    connect(g, &Grade::leituraLinha, this, [this](int, BufferLinha& b) {
        const qint64 chave = m_registro->chavePai(Aditivos);
        const int l = m_registro->linhaDaChave(Contratos, chave);
        // The link is set before the row test, so an amendment gets its contract's key even when
        // that contract is not in the grid; only the two copied numbers are then left out.
        b.define(int(ColAditivo::IdContrato), chave);
        if (l <= 0) return;
        b.define(int(ColAditivo::Processo), m_contratos->valor(l, ColContrato::Processo));
        b.define(int(ColAditivo::Contrato), m_contratos->valor(l, ColContrato::Numero));
    });
    connect(g, &Grade::botaoCelula, this, [this, g](int coluna) {
        // A pick would change an amendment of another period: refused first.
        if (coluna != int(ColAditivo::Fundamento) || m_registro->recusaOutroPeriodo(Aditivos))
            return;
        try {
            const QString escolhido = EscolheBaseLegal(this);
            // Closing the lookup without a choice leaves the cell alone instead of blanking it.
            // The value set here is a code, whereas a typed one is replaced by its description.
            if (!escolhido.isEmpty()) g->defineValor(ColAditivo::Fundamento, escolhido);
        } catch (const std::exception&) {
            MostraErro(QStringLiteral("Erro ao tenta Localizar Base Legal."));
        }
    });
    g->aposEditar = [this](int coluna) { aposEditarAditivo(coluna); };
    g->critica = [this](const LinhaConfirmada& linha) {
        // The parent's key comes from the chosen contract and not from the row, so a new amendment
        // is judged against the contract it will hang on.
        return Anexo13::CriticaAditivo(m_registro->chavePai(Aditivos),
                                       {.termo = linha.valor(ColAditivo::Termo),
                                        .objetivo = linha.valor(ColAditivo::Objetivo),
                                        .fundamento = linha.valor(ColAditivo::Fundamento),
                                        .valor = linha.valor(ColAditivo::Valor),
                                        .inicio = linha.valor(ColAditivo::Inicio),
                                        .termino = linha.valor(ColAditivo::Termino),
                                        .assinatura = linha.valor(ColAditivo::Assinatura),
                                        .publicacao = linha.valor(ColAditivo::Publicacao)},
                                       FalhaComCaixa());
    };
    leiaute->addWidget(g);
    m_abas->addTab(pagina, QStringLiteral("Termos Aditivos"));
}

void frmAnexo13::carregaDados()
{
    // Read again after a save or an import: the amendments shown stay those of
    // the chosen contract.
    m_contratos->Preenche();
    // The contracts are read first because each amendment row copies its numbers from that grid.
    // With the contracts page in front the amendments are emptied, so that none of a former choice
    // stay behind; they are read when their page is opened.
    if (m_abas->currentIndex() == 1)
        m_registro->preenche(Aditivos);
    else
        m_registro->esvazia(Aditivos);
}

// Runs after a cell was edited and acts on two columns only, the process and the receipt number.
void frmAnexo13::aposEditarContrato(int coluna)
{
    GradeRegistro* g = m_contratos;
    // Numbers of an earlier year's contract stay as they were typed then.
    const Bimestre aberto = sessao().periodo;
    // The new row is tested first, since it needs no period to count as this year's. For other
    // rows it is the year that is compared, not the two-month period: a contract from an earlier
    // period of the open year is still completed, one from another year is not.
    const bool doAno =
        g->naLinhaNova() || Bimestre::DaChave(g->texto(ColContrato::Bim)).ano() == aberto.ano();
    if (coluna == int(ColContrato::Processo)) {
        // This test stands ahead of the year test, so a process number blanked on an older
        // contract is reported and cleared too.
        if (g->texto(ColContrato::Processo).trimmed().isEmpty()) {
            MostraMensagem(QStringLiteral("Valor inserido para processo de despesa inválido."));
            g->defineValor(ColContrato::Processo, QVariant());
        } else if (doAno) {
            // The lengths given to Completa, 20 here and 14 for the receipt, equal the limits set
            // in criaContratos and the widths cut by the import, so all three places must change
            // together.
            g->defineValor(ColContrato::Processo,
                           Anexo13::Completa(g->texto(ColContrato::Processo), 20));
        }
    } else if (coluna == int(ColContrato::Recibo) && doAno) {
        g->defineValor(ColContrato::Recibo, Anexo13::Completa(g->texto(ColContrato::Recibo), 14));
    }
}

// Checks a legal basis as soon as it is typed: a known code is replaced by its description, an
// unknown one is reported and the cell cleared.
void frmAnexo13::aposEditarAditivo(int coluna)
{
    GradeRegistro* g = m_aditivos;
    if (coluna != int(ColAditivo::Fundamento)) return;
    QString t;
    try {
        t = Anexo13::BaseLegal(sessao().banco, g->texto(ColAditivo::Fundamento));
    } catch (...) {
        // A failed lookup does not mean an unknown code, so the typed text stays in the cell.
        MostraErro(QStringLiteral("Erro ao tentar validar celulas."));
        return;
    }
    if (t.isEmpty()) {
        MostraMensagem(QStringLiteral("Base Legal inexistente!"));
        g->defineValor(ColAditivo::Fundamento, QVariant());
        return;
    }
    // From here on the cell holds a description; the column's `grava` finds the code again when
    // the row is stored.
    g->defineValor(ColAditivo::Fundamento, t);
}

void frmAnexo13::escolhePessoa()
{
    const auto p = LocalizaPessoa(this);
    // A cancelled search and a person with a blank name both leave the contract as it was.
    if (!p || p->nome.trimmed().isEmpty()) return;
    // Two cells have to change together: the hidden id is the column of the table, the label is
    // only shown. The label is set by hand because completaLinha works it out only when a row is
    // read.
    m_contratos->defineValor(ColContrato::IdPessoa, p->idPessoa.toLongLong());
    m_contratos->defineValorCalculado(int(ColContrato::Pessoa),
                                      QStringLiteral("%1 (%2)").arg(p->nome, p->documento));
}
