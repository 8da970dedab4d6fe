/*
 * Shows annex 28 in four tabs: one grid for each kind of origin and one for the vehicles of the
 * origin last chosen. A grid row becomes a typed record through its LinhaTipada, and the Anexo28
 * routines check and store that record. RegistroPaiFilhos keeps the chosen origin, and the vehicle
 * level's parent is switched among the three origin levels as the user moves. An origin has to be
 * chosen before the vehicles are filled, because their store is rebuilt around that choice. Tab
 * index, level and situation are tied by position, so the order of the tabs matters.
 */
#include "frmAnexo28.h"

#include "annexes/frames/RegistroLivre.h"
#include "annexes/frames/ui/GradesRegistros.h"
#include "annexes/frames/ui/RegistroPaiFilhos.h"
#include "frmAnexo28Codigo.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Mensagens.h"
#include "platform/Teclas.h"
#include "platform/ui/Formulario.h"
#include "shell/Ajuda.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Conversoes.h"
#include "shell/Sessao.h"
#include "shell/ui/AjudaJanelas.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/RegistroJanelas.h"
#include "store/ValoresBanco.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using Anexo28::ColOrigem;
using Anexo28::ColVeiculo;
using GradesRegistros::Coluna;

namespace {

using Col = GradeRegistro::Coluna;
const TipoValor T = TipoValor::Texto;
const TipoValor D = TipoValor::Data;
const TipoValor I = TipoValor::Inteiro;

// Id and period: set when a new row is stored, never typed.
QList<Col> inicioOrigem(const char* documento, const char* nome)
{
    Col id = Coluna("Id", 0, 20, I);
    Col bim = Coluna("Bim.", 0, 6);
    for (Col* c : {&id, &bim})
        c->grade.editavel = false;
    // criaOrigem gives this style its grey and opens the column for typing on the new row only.
    Col processo = Coluna("Número Processo", 1000, 20);
    processo.grade.estilo = QStringLiteral("ProcessoOrigem");
    return {id, bim, processo, Coluna(documento, 2000, 20), Coluna(nome, 3000, 50)};
}

// The kind's own columns follow the five shared ones, so they start at position 5. linhaAquisicao
// places its fields by Anexo28::ColAquisicao, which must agree with this order.
QList<Col> colunasAquisicao()
{
    return inicioOrigem("CNPJ/CPF Contratado", "Nome Contratado") +
           QList<Col>{Coluna("Data Aquisição", 1500, 10, D),
                      Coluna("Valor Aquisição", 2000, 20, TipoValor::Valor)};
}

// Dates a little wider than the old form's, which cut them in this font.
QList<Col> colunasLocacao()
{
    return inicioOrigem("CNPJ/CPF Locatário", "Nome Locatário") +
           QList<Col>{Coluna("Data Contrato", 1300, 10, D), Coluna("Início Contrato", 1300, 10, D),
                      Coluna("Término Contrato", 1300, 10, D),
                      Coluna("Valor Contrato Locação", 2500, 20, TipoValor::Valor)};
}

QList<Col> colunasCessao()
{
    return inicioOrigem("CNPJ/CPF Cedente", "Nome Cedente") +
           QList<Col>{Coluna("Início Cessão", 1300, 10, D), Coluna("Término Cessão", 1300, 10, D)};
}

// The order must agree with ColVeiculo, and each code must be followed at once by its description,
// because escolheCodigo writes the picked description at coluna + 1.
QList<Col> colunasVeiculo()
{
    // Given no width, yet needed: linhaVeiculo reads the row's id, origin and period back from
    // these cells.
    const auto oculta = [](const char* titulo, TipoValor tipo) {
        Col c = Coluna(titulo, 0, 0, tipo);
        c.grade.editavel = false;
        return c;
    };
    // A code is only picked from its list (the cell button); its description follows
    // it. Wide enough for the caption beside the button.
    const auto codigo = [](const char* titulo) {
        Col c = Coluna(titulo, 1400, 0, I);
        c.grade.editavel = false;
        c.grade.botao = true;
        return c;
    };
    const auto descricao = [](const char* titulo) {
        Col c = Coluna(titulo, 3000, 0);
        c.grade.editavel = false;
        return c;
    };
    // The cell holds the situation's number and the list supplies the text for it, which is why
    // linhaVeiculo can read the column as a number.
    Col situacao = Coluna("Situação", 2000, 0, I, true);
    for (int s : {SituacaoVeiculo::Aquisicao, SituacaoVeiculo::Locacao, SituacaoVeiculo::Cessao})
        situacao.grade.lista.append({qint64(s), Anexo28::TextoSituacao(s)});
    return {oculta("Id. Veículo", I),
            oculta("Id. Origem", I),
            oculta("Bim.", T),
            situacao,
            Coluna("Nº Processo Origem", 1500, 0, T, true),
            codigo("Cód. Espécie"),
            descricao("Espécie"),
            codigo("Cód. Tipo"),
            descricao("Tipo Veículo"),
            codigo("Cód. Marca/Modelo"),
            descricao("Marca/Modelo"),
            Coluna("Ano Fabricação", 1000, 10),
            Coluna("Placa", 1500, 7),
            Coluna("Renavam", 2000, 15),
            codigo("Cód. Combustível"),
            descricao("Combustível"),
            Coluna("Tanque(em Litros)", 1000, 10),
            codigo("Cód. Categoria"),
            descricao("Categoria")};
}

// Turns an origin's level, which is also its tab's index, into its situation: 0 gives 1, 1 gives 2
// and 2 gives 3. The vehicles' level has no situation of its own.
int situacao(int nivel)
{
    return nivel + 1;
}

// Where each grid holds its row's fields. Every kind of origin starts with the id,
// the period, the process, the party's number and its name.
template <typename T>
QList<CampoLinha<T>> inicioOrigem(int situacao, QString T::*documento, QString T::*nome)
{
    return {
        CampoDe::Numero(ColOrigem::Id, &T::id), CampoDe::Texto(ColOrigem::Bim, &T::bimReferencia),
        CampoDe::Texto(ColOrigem::Processo, &T::processoOrigem),
        CampoDe::Proprio<T>(
            ColOrigem::Cnpj,
            [situacao, documento](const T& o) {
                // A null number leaves the cell empty; other texts, an empty one included, go
                // through DocumentoMostrado.
                const QString& d = o.*documento;
                return d.isNull() ? QVariant() : QVariant(Anexo28::DocumentoMostrado(situacao, d));
            },
            [situacao, documento](T& o, const QVariant& v) {
                // The way back: the cell may hold the number as shown, so it is turned into its
                // stored form by the rule of the same situation.
                o.*documento = Anexo28::DocumentoGuardado(situacao, ValoresRegistro::Texto(v));
            }),
        CampoDe::Texto(ColOrigem::Nome, nome)};
}

// Kept as a function static because the closures made by tipoOrigem hold a reference to it for as
// long as the grid uses them.
const LinhaTipada<AquisicaoAnexo28>& linhaAquisicao()
{
    using A = AquisicaoAnexo28;
    using C = Anexo28::ColAquisicao;
    static const LinhaTipada<A> l(
        inicioOrigem<A>(SituacaoVeiculo::Aquisicao, &A::cnpj, &A::nomeContratado) +
        QList<CampoLinha<A>>{CampoDe::Data(C::Data, &A::dataAquisicao),
                             CampoDe::Valor(C::Valor, &A::valorAquisicao)});
    return l;
}

const LinhaTipada<LocacaoAnexo28>& linhaLocacao()
{
    using L = LocacaoAnexo28;
    using C = Anexo28::ColLocacao;
    static const LinhaTipada<L> l(
        inicioOrigem<L>(SituacaoVeiculo::Locacao, &L::cnpj, &L::nomeLocatario) +
        QList<CampoLinha<L>>{CampoDe::Data(C::Contrato, &L::dataContrato),
                             CampoDe::Data(C::Inicio, &L::inicioLocacao),
                             CampoDe::Data(C::Termino, &L::terminoLocacao),
                             CampoDe::Valor(C::Valor, &L::valorLocacao)});
    return l;
}

const LinhaTipada<CessaoAnexo28>& linhaCessao()
{
    using S = CessaoAnexo28;
    using C = Anexo28::ColCessao;
    // The cession's record names its party's members cnpjCedente and orgaoCedente. Since
    // inicioOrigem takes them as member pointers, it needs no special case for that.
    static const LinhaTipada<S> l(
        inicioOrigem<S>(SituacaoVeiculo::Cessao, &S::cnpjCedente, &S::orgaoCedente) +
        QList<CampoLinha<S>>{CampoDe::Data(C::Inicio, &S::inicioCessao),
                             CampoDe::Data(C::Termino, &S::terminoCessao)});
    return l;
}

const LinhaTipada<VeiculoAnexo28>& linhaVeiculo()
{
    using V = VeiculoAnexo28;
    using C = ColVeiculo;
    // This map serves both directions, filling the grid and reading the row for the check and the
    // store. A new grid column reaches VeiculoAnexo28 only through an entry here.
    static const LinhaTipada<V> l{CampoDe::Numero(C::Id, &V::id),
                                  CampoDe::Numero(C::Origem, &V::idOrigem),
                                  CampoDe::Texto(C::Bim, &V::bimReferencia),
                                  CampoDe::Numero(C::Situacao, &V::situacao),
                                  CampoDe::Texto(C::Processo, &V::processoOrigem),
                                  CampoDe::Numero(C::CodEspecie, &V::idEspecie),
                                  CampoDe::Texto(C::Especie, &V::especie),
                                  CampoDe::Numero(C::CodTipo, &V::idTipo),
                                  CampoDe::Texto(C::Tipo, &V::tipo),
                                  CampoDe::Numero(C::CodMarcaModelo, &V::idMarcaModelo),
                                  CampoDe::Texto(C::MarcaModelo, &V::marcaModelo),
                                  CampoDe::Texto(C::Ano, &V::anoFabricacao),
                                  CampoDe::Texto(C::Placa, &V::placa),
                                  CampoDe::Texto(C::Renavam, &V::renavam),
                                  CampoDe::Numero(C::CodCombustivel, &V::idCombustivel),
                                  CampoDe::Texto(C::Combustivel, &V::combustivel),
                                  CampoDe::Proprio<V>(
                                      C::Tanque,
                                      [](const V& v) {
                                          const QString t = Anexo28::TextoTanque(v);
                                          return t.isNull() ? QVariant() : QVariant(t);
                                      },
                                      [](V& v, const QVariant& celula) {
                                          // A text that Litros cannot turn into a number is kept
                                          // as typed in textoTanque, so it is not lost between the
                                          // cell and the record.
                                          const QString t = ValoresRegistro::Texto(celula);
                                          v.tanque = Anexo28::Litros(t);
                                          if (!v.tanque) v.textoTanque = t;
                                      }),
                                  CampoDe::Numero(C::CodCategoria, &V::idCategoria),
                                  CampoDe::Texto(C::Categoria, &V::categoria)};
    return l;
}

} // namespace

// What tells the kinds of origin apart in their grids: the columns, the store of
// their typed rows (given what the window does after a delete), the check of the
// row in edit and what hangs on a stored row.
struct TipoOrigemAnexo28
{
    // In the order of the grid, the five shared columns first.
    QList<GradeRegistro::Coluna> colunas;
    // A maker rather than a finished store, because the period and what to do after a delete are
    // only supplied by criaOrigem.
    std::function<GradeRegistro::Armazem(const Bimestre& periodo,
                                         const std::function<void(qint64 id)>& excluida)>
        armazem;
    std::function<QString(const LinhaConfirmada& linha)> critica;
    // Takes the row by its line number in the grid; criaOrigem finds that number from the row's
    // key when the question is asked.
    std::function<QString(const Grade& g, int linha)> pendencia;
};

namespace {

// A store routine run for a grid: its failure shows the store's error box, and the
// grid then keeps the row without a second one.
template <typename F> auto MostraFalha(F&& rotina)
{
    // The two failures leave by different ways. A FalhaArmazem28 is shown in full and replaced by
    // FalhaJaMostrada; an ErroProximoCodigo shows only the read that caused it, if there was one,
    // and is thrown on unchanged. Other exceptions pass through untouched.
    try {
        return rotina();
    } catch (const FalhaArmazem28& f) {
        MostraFalhaArmazem28(f);
        throw FalhaJaMostrada();
    } catch (const ErroProximoCodigo& e) {
        // The read's box; the routine's own error goes on to the grid's.
        if (e.leitura()) MostraErro(e.contextoLeitura(), *e.leitura());
        throw;
    }
}

} // namespace

void MostraFalhaArmazem28(const FalhaArmazem28& falha)
{
    // A failure that carries a failed read gives two boxes, the read's first and then its own.
    if (falha.leitura) MostraErro(falha.contextoLeitura, *falha.leitura);
    MostraErro(falha.contexto(), falha.causa());
}

namespace {

template <typename T>
// The window's session outlives the grids that keep these routines.
TipoOrigemAnexo28 tipoOrigem(const Sessao& sessao, int s, QList<GradeRegistro::Coluna> colunas,
                             const LinhaTipada<T>& linha,
                             QList<T> (*lista)(const Banco&, const Bimestre&))
{
    TipoOrigemAnexo28 t;
    t.colunas = std::move(colunas);
    // Capturing linha by reference relies on the caller passing one of the function statics above.
    // The period is copied into the list routine, so that routine does not depend on the caller's
    // object.
    t.armazem = [&sessao, s, &linha, lista](const Bimestre& periodo,
                                            const std::function<void(qint64)>& excluida) {
        return GradesRegistros::Armazem(
            GradesRegistros::Rotinas<T>{
                .linha = linha,
                .colunaId = int(ColOrigem::Id),
                .colunaPeriodo = int(ColOrigem::Bim),
                .lista = [&sessao, lista, periodo] { return lista(sessao.banco, periodo); },
                .inclui =
                    [&sessao](T& o) {
                        return MostraFalha([&] { return Anexo28::IncluiOrigem(sessao, o); });
                    },
                .atualiza =
                    [&sessao](const T& o) {
                        MostraFalha([&] { Anexo28::AtualizaOrigem(sessao, o); });
                    },
                .exclui =
                    [&sessao, s, excluida](qint64 id) {
                        // ExcluiOrigem says no by returning a text and fails by throwing. A
                        // refusal is shown and then thrown as FalhaJaMostrada, so the grid does
                        // not take the row as deleted and excluida does not run.
                        const QString recusa =
                            MostraFalha([&] { return Anexo28::ExcluiOrigem(sessao, s, id); });
                        if (!recusa.isEmpty()) {
                            MostraMensagem(recusa);
                            throw FalhaJaMostrada();
                        }
                        // Reached only when ExcluiOrigem neither refused nor failed; a choice
                        // dropped earlier would leave the vehicles without an origin that still
                        // exists.
                        excluida(id);
                    }},
            periodo);
    };
    t.critica = [&sessao, &linha](const LinhaConfirmada& l) {
        return Anexo28::CriticaOrigem(sessao, linha.Le(l), l.nova(), FalhaComCaixa());
    };
    t.pendencia = [&sessao, &linha](const Grade& g, int l) {
        return Anexo28::PendenciaOrigem(sessao.banco, linha.Le(g, l));
    };
    return t;
}

} // namespace

frmAnexo28::frmAnexo28(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaAnexo(sessaoAberta,
                  {.nome = QStringLiteral("frmAnexo28"),
                   .titulo = QStringLiteral("Anexo 28 - Relação de Frota de Veículos Automotores"),
                   .ajuda = 10028,
                   .erroCarga = QStringLiteral("Erro na Exibição dos Dados"),
                   .sucesso = {},
                   .tabelas = {Descricao28::Aquisicoes().nome, Descricao28::Locacoes().nome,
                               Descricao28::Cessoes().nome, Descricao28::Veiculos().nome}},
                  pai)
{
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("SSTab1"));
    // The tabs are followed by the window's own rule (mudaAba), not the frame's.
    m_registro = new RegistroPaiFilhos(sessao().periodo, nullptr, this);
    // The tabs are added in level order, acquisitions, leases, cessions and then vehicles, because
    // mudaAba, copia and grade take a tab's index for its level.
    criaOrigem(Aquisicoes, "GridAquisicao", "Dados da Aquisição",
               tipoOrigem(sessao(), situacao(Aquisicoes), colunasAquisicao(), linhaAquisicao(),
                          &Anexo28::Aquisicoes));
    criaOrigem(Locacoes, "GridLocacao", "Dados da Locação",
               tipoOrigem(sessao(), situacao(Locacoes), colunasLocacao(), linhaLocacao(),
                          &Anexo28::Locacoes));
    criaOrigem(
        Cessoes, "GridCessao", "Dados da Cessão",
        tipoOrigem(sessao(), situacao(Cessoes), colunasCessao(), linhaCessao(), &Anexo28::Cessoes));
    criaVeiculos();
    corpo()->addWidget(m_abas, 1);

    QPushButton* excluir = Botao(this, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir"));
    m_importar = Botao(this, QStringLiteral("cmdImportar"),
                       QStringLiteral("&Importar do Bimestre Anterior"));
    auto* instrucoes = new QLabel(QStringLiteral("Instruções: Veiculos Antigos"), this);
    instrucoes->setObjectName(QStringLiteral("lblInstrucoes"));
    QPushButton* cmdInstrucoes =
        Botao(this, QStringLiteral("cmdInstrucoes"), QStringLiteral("..."));
    cmdInstrucoes->setFixedWidth(Pixels(400));
    cmdInstrucoes->setToolTip(QStringLiteral("Instrução de Preenchimento de Veículos Antigos"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{excluir, m_importar, instrucoes, cmdInstrucoes})
        botoes()->addWidget(w);
    // Deletes in whichever grid is in view, the vehicles' included. An origin's delete then goes
    // through the level's check for pending vehicles and the refusal in tipoOrigem.
    connect(excluir, &QPushButton::clicked, this,
            [this] { grade(m_abas->currentIndex())->excluiLinha(); });
    connect(m_importar, &QPushButton::clicked, this, &frmAnexo28::copia);
    connect(cmdInstrucoes, &QPushButton::clicked, this, &frmAnexo28::abreInstrucoes);
    // Connected only now because addTab makes the first page current and emits currentChanged;
    // mudaAba run at that point would find neither the vehicle grid nor the import button.
    connect(m_abas, &QTabWidget::currentChanged, this, &frmAnexo28::mudaAba);

    for (int n = Aquisicoes; n <= Veiculos; ++n) {
        observa(grade(n), false);
        // A row written in one of the four grids has the same effect on the window as a finished
        // copy: both call marcaGravado.
        GradesRegistros::AoGravar(*grade(n), this, [this] { marcaGravado(); });
    }
    FormataGridsForm(*this);
    PreencheGrid();
}

// An index outside the three origins gives the vehicle grid; that includes the -1 QTabWidget uses
// when it has no current page.
GradeRegistro* frmAnexo28::grade(int nivel) const
{
    return nivel >= Aquisicoes && nivel <= Cessoes ? m_origens[nivel] : m_veiculos;
}

void frmAnexo28::criaOrigem(Nivel nivel, const char* nomeGrade, const char* titulo,
                            const TipoOrigemAnexo28& tipo)
{
    const int s = situacao(nivel);
    const GradeRegistro::Armazem armazem = tipo.armazem(sessao().periodo, [this, nivel](qint64 id) {
        // A deleted origin is chosen no more: no vehicle can be typed for it.
        if (m_registro->escolhida(nivel) == id) m_registro->escolhe(nivel, 0);
    });
    auto* g = new GradeRegistro(armazem, tipo.colunas, ExclusaoDaLinha(), m_abas);
    g->setObjectName(QString::fromLatin1(nomeGrade));
    m_origens[nivel] = g;
    // The process number is grey and typed once, on the new row.
    g->adicionaEstilo(QStringLiteral("ProcessoOrigem"), CorCinza);
    connect(g, &Grade::antesEdicao, this, [g](int coluna, bool&) {
        // Set before each edit and at each move of the cell, since the flag belongs to the whole
        // column while the answer depends on the row: open on the new row, closed on a stored one.
        g->defineEditavel(ColOrigem::Processo, g->naLinhaNova());
        if (coluna != int(ColOrigem::Cnpj)) return;
        // The number is typed again as its digits.
        const QString mostrado = g->texto(ColOrigem::Cnpj);
        const QString digitos = Anexo28::DocumentoParaDigitar(mostrado);
        // Written only when the text differs, so that opening a cell that already holds bare
        // digits does not touch its value.
        if (digitos != mostrado) g->defineValor(ColOrigem::Cnpj, digitos);
    });
    connect(g, &Grade::mudancaLinhaColuna, this,
            [g](int, int) { g->defineEditavel(ColOrigem::Processo, g->naLinhaNova()); });
    // The keys typed into the number are filtered for acquisitions and leases, while a cession's
    // number is typed freely. Code 8 skips the filter.
    if (s != SituacaoVeiculo::Cessao)
        connect(g, &Grade::teclaPressionada, this, [](int coluna, EstadoTexto&, int& codigo) {
            if (coluna == int(ColOrigem::Cnpj) && codigo != 8) FiltraTeclaInteiro(codigo);
        });
    // After the number is typed, ConfereDocumento either gives a warning, and the cell keeps what
    // was typed, or gives the text that replaces it.
    g->aposEditar = [g, this](int coluna) {
        if (coluna != int(ColOrigem::Cnpj)) return;
        const Anexo28::DocumentoDigitado d =
            Anexo28::ConfereDocumento(sessao().banco, g->texto(ColOrigem::Cnpj));
        if (!d.aviso.isEmpty()) {
            MostraMensagem(d.aviso);
            g->setFocus();
            return;
        }
        g->defineValor(ColOrigem::Cnpj, d.texto);
    };
    // A number opened for typing and left unchanged is shown punctuated again.
    g->aceita = [g, this](const LinhaConfirmada& linha) {
        const QString t = linha.texto(ColOrigem::Cnpj);
        // Only a bare number with the length of a CPF (11) or a CNPJ (14) is looked at. Eleven
        // digits are rewritten as ConfereDocumento returns them; twelve digits or a punctuated
        // text stay as they are.
        if (Anexo28::DocumentoParaDigitar(t) == t && (t.size() == 11 || t.size() == 14)) {
            const Anexo28::DocumentoDigitado d = Anexo28::ConfereDocumento(sessao().banco, t);
            if (d.aviso.isEmpty() && d.texto != t) g->defineValor(ColOrigem::Cnpj, d.texto);
        }
        // Accepts in every case: this step only rewrites the number, and judging the row is left
        // to critica.
        return true;
    };
    g->critica = tipo.critica;
    connect(g, &Grade::clique, this, [this, nivel] { escolheOrigem(nivel); });
    connect(g, &Grade::cliqueDuplo, this, [this, g, nivel] {
        // The walk down to the vehicles leaves the origin's row: confirmed first.
        if (g->emEdicao() && !g->atualiza()) return;
        // The choice comes before the change of tab, because setCurrentIndex runs mudaAba, which
        // fills the vehicles from the origin chosen here.
        escolheOrigem(nivel);
        m_abas->setCurrentIndex(Veiculos);
    });

    RegistroPaiFilhos::Nivel n;
    n.grade = g;
    n.colunaChave = int(ColOrigem::Id);
    n.pagina = nivel;
    n.perguntaExclusao.clear(); // the register asks
    n.releAoMostrar = false;
    n.esvaziaAbaixoAoMostrar = false;
    // The parent's key is ignored, as an origin's rows depend on the period alone.
    n.preenche = [g](qint64) { g->Preenche(); };
    // The line is looked up by key at the moment of asking; a line number kept from earlier could
    // point at another row after the grid is filled again.
    n.pendencias = [this, g, nivel, pendencia = tipo.pendencia](qint64 chave) {
        return pendencia(*g, m_registro->linhaDaChave(nivel, chave));
    };
    n.erroPendencias = Descricao28::ErrosOrigens().verificaExclusao;
    m_registro->defineNivel(nivel, n);

    auto* aba = new QWidget(m_abas);
    auto* l = new QVBoxLayout(aba);
    l->addWidget(g, 1);
    m_abas->addTab(aba, QString::fromUtf8(titulo));
}

void frmAnexo28::criaVeiculos()
{
    auto* aba = new QWidget(m_abas);
    auto* l = new QVBoxLayout(aba);
    const auto nota = [aba, l](const char* nome, const char* texto) {
        auto* r = new QLabel(QString::fromUtf8(texto), aba);
        r->setObjectName(QString::fromLatin1(nome));
        r->setWordWrap(true);
        r->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192);"));
        l->addWidget(r);
    };
    nota("Label1",
         "Os campos \"Situação\" e \"Número do Processo de Origem\" não estão disponíveis para a "
         "digitação, uma vez que são automaticamente preenchidos quando uma Aquisição, Locação ou "
         "Cessão é selecionada. ");
    nota("Label2",
         "Os veículos pertencem a uma Aquisição, Locação ou Cessão, ou seja, antes de preencher os "
         "dados "
         "dos veículos preencha os dados dos processos de Aquisição, Locação ou Cessão que eles "
         "pertencem.");
    // Starts with an empty store, because the vehicles to list depend on the chosen origin; the
    // level's preenche below supplies the real one.
    m_veiculos =
        new GradeRegistro(GradeRegistro::Armazem{}, colunasVeiculo(), ExclusaoDaLinha(), aba);
    m_veiculos->setObjectName(QStringLiteral("GridVeiculo"));
    l->addWidget(m_veiculos, 1);
    m_abas->addTab(aba, QStringLiteral("Dados do Veiculo"));

    GradeRegistro* g = m_veiculos;
    // The origin is asked for at each check, so a row typed while nothing is chosen is judged
    // against an empty origin.
    g->critica = [this](const LinhaConfirmada& linha) {
        return Anexo28::CriticaVeiculo(sessao(), linhaVeiculo().Le(linha), linha.nova(),
                                       origemEscolhida(), FalhaComCaixa());
    };
    connect(g, &Grade::botaoCelula, this, &frmAnexo28::escolheCodigo);

    RegistroPaiFilhos::Nivel n;
    n.pai = Aquisicoes; // the kind of origin last chosen (escolheOrigem)
    n.grade = g;
    n.colunaChave = int(ColVeiculo::Id);
    n.pagina = Veiculos;
    n.perguntaExclusao.clear();
    n.releAoMostrar = false;
    n.esvaziaAbaixoAoMostrar = false;
    n.quantidade = [](qint64) { return qint64(0); };
    n.preenche = [this, g](qint64) {
        // Origin and period are copied into the routines below. A new vehicle is therefore stored
        // under the origin chosen when the grid was filled, even if the choice has moved on before
        // the row is written.
        const Anexo28::OrigemEscolhida o = origemEscolhida();
        const Bimestre periodo = sessao().periodo;
        const GradesRegistros::Rotinas<VeiculoAnexo28> rotinas{
            .linha = linhaVeiculo(),
            .colunaId = int(ColVeiculo::Id),
            .colunaPeriodo = int(ColVeiculo::Bim),
            .lista =
                [o, periodo, this] {
                    return Anexo28::Veiculos(sessao().banco, o.situacao, o.id, periodo);
                },
            .inclui =
                [o, this](VeiculoAnexo28& v) {
                    return MostraFalha([&] { return Anexo28::IncluiVeiculo(sessao(), v, o); });
                },
            .atualiza =
                [this](const VeiculoAnexo28& v) {
                    // Update and delete take no origin: the record or its id is enough to find the
                    // stored vehicle.
                    MostraFalha([&] { Anexo28::AtualizaVeiculo(sessao(), v); });
                },
            .exclui =
                [this](qint64 id) { MostraFalha([&] { Anexo28::ExcluiVeiculo(sessao(), id); }); }};
        // The store is replaced before Preenche, which would otherwise list the vehicles of the
        // origin chosen before.
        g->defineArmazem(GradesRegistros::Armazem(rotinas, periodo));
        // The new row shows the origin it will belong to while it is typed.
        const QList<std::pair<ColVeiculo, QVariant>> origem{
            {ColVeiculo::Origem, o.id == 0 ? QVariant() : QVariant(o.id)},
            {ColVeiculo::Situacao, o.situacao == 0 ? QVariant() : QVariant(qint64(o.situacao))},
            {ColVeiculo::Processo, o.processo.isEmpty() ? QVariant() : QVariant(o.processo)}};
        // The defaults are set at every fill, with a null where there is no origin, so that values
        // of the previous origin do not remain on the new row.
        for (const auto& [coluna, valor] : origem) {
            ColunaGrade c = g->coluna(coluna);
            c.valorPadrao = valor;
            g->defineColuna(coluna, c);
        }
        g->Preenche();
    };
    n.esvazia = [g] {
        // The edit is dropped before the store is taken away, so that no half-typed row is left
        // facing an empty store.
        g->cancelaEdicao();
        g->defineArmazem(GradeRegistro::Armazem{});
        g->defineQuantidadeLinhas(0);
    };
    m_registro->defineNivel(Veiculos, n);
}

// Puts the choice together at each call: the kind comes from the vehicle level's parent, the id
// from the choice at that level and the process from the origin's grid. With parent level 1 and id
// 7 it gives situation 2, id 7 and the process number in that row.
Anexo28::OrigemEscolhida frmAnexo28::origemEscolhida() const
{
    const int nivel = m_registro->nivel(Veiculos).pai;
    const qint64 id = m_registro->escolhida(nivel);
    if (id <= 0) return {};
    const int linha = m_registro->linhaDaChave(nivel, id);
    // An id that has no line in the grid still gives its situation and id, with a null process
    // number.
    return {situacao(nivel), id,
            linha > 0 ? grade(nivel)->texto(linha, ColOrigem::Processo) : QString()};
}

// Makes the row the grid stands on the chosen origin. Both steps are needed: origemEscolhida first
// reads the parent level and then the choice made at that level, so a choice at another level
// would go unseen.
void frmAnexo28::escolheOrigem(int nivel)
{
    m_registro->nivel(Veiculos).pai = nivel;
    m_registro->escolhe(nivel, m_registro->chaveAtual(nivel));
}

// Entering the vehicle tab fills it for the origin already chosen. Entering an origin's tab lets
// go of the vehicles and makes that tab's current row the new choice.
void frmAnexo28::mudaAba(int aba)
{
    if (aba == Veiculos) {
        PreencheGridVeiculo();
    } else {
        // A vehicle typed and not yet written goes under the origin it was typed for.
        m_registro->esvazia(Veiculos);
        // A grid still in edit here holds a vehicle that could not be let go. Returning before
        // escolheOrigem keeps the choice on the origin it was typed for.
        if (m_veiculos->emEdicao()) {
            // Kept to be mended: the vehicles stay in sight.
            const QSignalBlocker bloqueio(m_abas);
            // With the signals blocked this does not run mudaAba again, which would refill the
            // grid over the row being mended.
            m_abas->setCurrentIndex(Veiculos);
            return;
        }
        escolheOrigem(aba);
    }
    // In bimester 01 the button stays as it is (on the vehicle tab it does nothing).
    if (sessao().periodo.numero() != 1) m_importar->setEnabled(aba != Veiculos);
}

void frmAnexo28::copia()
{
    const int aba = m_abas->currentIndex();
    // The vehicle tab has no situation to copy. On an origin's tab the pending rows are dealt with
    // first, and nothing is copied when gravaPendentes returns false.
    if (aba == Veiculos || !m_registro->gravaPendentes(aba)) return;
    ResultadoCopiaAnexo28 r;
    try {
        r = Anexo28::CopiaBimestreAnterior(sessao(), situacao(aba));
    } catch (const FalhaArmazem28& f) {
        MostraFalhaArmazem28(f);
        // After a failure the result is reset to nothing copied and the work goes on: the grid is
        // read again, and AvisoCopia decides from these values whether there is more to say.
        r = ResultadoCopiaAnexo28{false, 0, 0, 0};
    }
    m_origens[aba]->Preenche();
    marcaGravado();
    if (const QString aviso = Anexo28::AvisoCopia(r); !aviso.isEmpty()) MostraMensagem(aviso);
}

void frmAnexo28::abreInstrucoes()
{
    try {
        AbreDocumentoWord(CaminhoPrograma(QStringLiteral("Ajuda/instrucaoVeiculos.html")), true);
    } catch (const std::exception& e) {
        // A document that cannot be opened ends in an error box, and the window goes on as before.
        MostraErro(
            QStringLiteral("Erro ao tentar abrir Instrução de Preenchimento de Veículos Antigos."),
            e);
    }
}

void frmAnexo28::escolheCodigo(int coluna)
{
    const Anexo28::ListaCodigo* lista = Anexo28::ListaDaColuna(coluna);
    // A column without a code list opens nothing.
    if (!lista) return;
    AbreJanela(lista->janela, ModoJanela::Modal, [this, coluna](QWidget& w) {
        auto* j = qobject_cast<frmAnexo28Codigo*>(&w);
        if (!j) return;
        j->anexo = 28;
        connect(j, &JanelaConsulta::escolha, this,
                [this, coluna](const QString& codigo, const QString& descricao) {
                    // The code is stored as a number, as linhaVeiculo reads it, and the
                    // description goes into the column right after it.
                    m_veiculos->defineValor(coluna, codigo.toLongLong());
                    m_veiculos->defineValor(coluna + 1, descricao);
                });
    });
}

void frmAnexo28::PreencheGridAquisicao()
{
    m_registro->preenche(Aquisicoes);
}
void frmAnexo28::PreencheGridLocacao()
{
    m_registro->preenche(Locacoes);
}
void frmAnexo28::PreencheGridCessao()
{
    m_registro->preenche(Cessoes);
}
// Goes through the level's preenche, so it also rebuilds the vehicle store and the new row's
// defaults for the origin chosen at this moment.
void frmAnexo28::PreencheGridVeiculo()
{
    m_registro->preenche(Veiculos);
}

void frmAnexo28::carregaDados()
{
    // The origins come first because the vehicles' fill takes the process number from the origin's
    // grid, which must hold its rows by then. While an origin's tab is in view, the vehicle grid
    // stays empty until its own tab is opened.
    PreencheGridAquisicao();
    PreencheGridLocacao();
    PreencheGridCessao();
    if (m_abas->currentIndex() == Veiculos)
        PreencheGridVeiculo();
    else
        m_registro->esvazia(Veiculos);
}

bool frmAnexo28::confereLinhas()
{
    // The grid in view heads the list and appears again among the four, so the row the user is
    // looking at comes before those left in other tabs.
    return GradesRegistros::GravaEmEdicao(
        {grade(m_abas->currentIndex()), m_origens[0], m_origens[1], m_origens[2], m_veiculos});
}
