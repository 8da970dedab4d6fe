/*
 * Keeps the current accounts of the open bimester in one grid whose rows are inserted, changed and
 * deleted one at a time through the routines that armazem builds. linhaConta links the cells to
 * the LinhaConta record those routines and the check receive, so ids and other hidden values
 * travel in the grid too. Bank, agency and number are open to change on the new row alone, and the
 * handlers set this again as the user moves and edits. Importar puts the previous bimester's
 * accounts in place of the current ones and then fills the grid again.
 */
#include "frmAnexo26.h"

#include "annexes/frames/ui/GradesRegistros.h"
#include "annexes/registers/Anexo26.h"
#include "config/ui/bancos.h"
#include "config/ui/frmLocalizaPessoas.h"
#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Janelas.h"
#include "shell/Ajuda.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using Anexo26::LinhaConta;

namespace {

// Column numbers start at 1 and follow the order of the list in colunas(): nine names for nine
// columns. A column inserted in one place must be inserted at the same position in the other.
enum class Col {
    IdConta = 1,
    Bim,
    Banco,
    Agencia,
    Conta,
    Descricao,
    Responsavel,
    IdResponsavel,
    IdPessoa
};

// Where the grid holds the row's fields. The texts go to the store as typed: it
// finds an account by its agency and number as they stand.
const LinhaTipada<LinhaConta>& linhaConta()
{
    using L = LinhaConta;
    // Built on the first call and shared from then on. It holds only links between columns and
    // members, nothing of a given row.
    static const LinhaTipada<L> l{CampoDe::Numero(Col::IdConta, &L::idConta),
                                  CampoDe::TextoComoDigitado(Col::Bim, &L::bimestre),
                                  CampoDe::TextoComoDigitado(Col::Banco, &L::banco),
                                  CampoDe::TextoComoDigitado(Col::Agencia, &L::agencia),
                                  CampoDe::TextoComoDigitado(Col::Conta, &L::conta),
                                  CampoDe::TextoComoDigitado(Col::Descricao, &L::descricao),
                                  CampoDe::TextoComoDigitado(Col::Responsavel, &L::responsavel),
                                  CampoDe::Numero(Col::IdResponsavel, &L::idResponsavel),
                                  CampoDe::Numero(Col::IdPessoa, &L::idPessoa)};
    return l;
}

QList<GradeRegistro::Coluna> colunas()
{
    // The last two arguments have defaults for the common case, a visible text column. A hidden id
    // has to give both, as visibility comes before type. The titles hold accented letters, hence
    // the conversion from UTF-8.
    const auto c = [](const char* titulo, int largura, int tamanho, bool visivel = true,
                      TipoValor tipo = TipoValor::Texto) {
        return GradeRegistro::Coluna{{.titulo = QString::fromUtf8(titulo),
                                      .largura = largura,
                                      .tamanhoMaximo = tamanho,
                                      .tipo = tipo,
                                      .visivel = visivel}};
    };
    // The hidden columns cannot be dropped: a record is rebuilt from the cells, and an update or
    // deletion needs the ids they hold. The bank takes 3 characters because a code is typed there,
    // which the handler after the edit replaces with the text found for it. The person responsible
    // has size 0 and is filled by a lookup.
    return {c("", 0, 0, false, TipoValor::Inteiro),
            c("Bim.", 500, 6, false),
            c("Banco", 2500, 3),
            c("Agência", 1000, 6),
            c("Conta Corrente", 1600, 13),
            c("Descrição da Conta", 3000, 50),
            c("Responsável pela Conta", 4000, 0),
            c("idContaResponsavel", 0, 0, false, TipoValor::Inteiro),
            c("IDPessoaResponsavel", 0, 0, false, TipoValor::Inteiro)};
}

// An account's row is written whole (its entry, and the account it joins or makes),
// and deleted with the ids of both.
GradeRegistro::Armazem armazem(const Sessao& s)
{
    // The routines outlive this call, so they capture copies of the bank connection and the
    // period, not the session passed by reference.
    const Banco b = s.banco;
    const Bimestre periodo = s.periodo;
    return GradesRegistros::Armazem(
        GradesRegistros::Rotinas<LinhaConta>{
            .linha = linhaConta(),
            .colunaId = int(Col::IdConta),
            .colunaPeriodo = int(Col::Bim),
            .lista = [b, periodo] { return Anexo26::Lista(b, periodo); },
            .inclui =
                [b, periodo](LinhaConta& l) {
                    Anexo26::Inclui(b, periodo, l);
                    // Inclui receives the record by reference, and the id is read from it only
                    // after the call, as the new row's id.
                    return l.idConta;
                },
            .atualiza = [b, periodo](LinhaConta& l) { Anexo26::Atualiza(b, periodo, l); },
            .exclui = {},
            .excluiLinha = [b](const LinhaConta& l) { return Anexo26::Exclui(b, l); }},
        s.periodo);
}

} // namespace

frmAnexo26::frmAnexo26(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaAnexo(sessaoAberta,
                  {.nome = QStringLiteral("frmAnexo26"),
                   .titulo = QStringLiteral("Anexo 26 - Cadastro de Contas Correntes"),
                   .ajuda = 10026,
                   .sucesso = {},
                   .tamanho = {13500, 6500}},
                  pai)
{
    m_grade = new GradeRegistro(armazem(sessao()), colunas(), ExclusaoDaLinha(), this);
    m_grade->setObjectName(QStringLiteral("GridAnexo"));
    GradeRegistro* g = m_grade;
    // The name is not typed because it goes together with the hidden IdPessoa. Text typed over it
    // would leave the id pointing to another person.
    g->defineEditavel(Col::Responsavel, false);
    g->defineBotao(Col::Responsavel, true);
    g->defineBotao(Col::Banco, true);
    // Bank, agency and number make the account: typed on the new row alone.
    connect(g, &Grade::antesEdicao, this, [g](int, bool&) {
        // The three settings apply to whole columns, so they are worked out again before each edit
        // for the row concerned.
        const bool nova = g->naLinhaNova();
        for (Col c : {Col::Banco, Col::Agencia, Col::Conta})
            g->defineEditavel(c, nova);
        g->defineBotao(Col::Banco, nova);
    });
    // Moving to another cell updates the button as well, so that it follows the row without
    // waiting for an edit to begin.
    connect(g, &Grade::mudancaLinhaColuna, this,
            [g](int, int) { g->defineBotao(Col::Banco, g->naLinhaNova()); });
    // Turns a typed bank code into the bank's text as soon as the cell is left. Other columns,
    // existing rows and a blank cell return before the store is asked.
    g->aposEditar = [g, this](int coluna) {
        if (Col(coluna) != Col::Banco || !g->naLinhaNova()) return;
        const QString texto = g->valor(Col::Banco).toString();
        if (texto.trimmed().isEmpty()) return;
        Ampulheta ampulheta;
        try {
            const QString banco = Anexo26::BancoDoCodigo(sessao().banco, texto);
            if (banco.isEmpty()) {
                MostraMensagem(Anexo26::MsgBancoInvalido);
                // A code without a bank is cleared after the notice, so it does not remain in the
                // row as if it were a bank.
                g->defineValor(Col::Banco, QVariant());
            } else {
                g->defineValor(Col::Banco, banco);
            }
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro verificar dados da Célula."), e);
        }
    };
    g->critica = [this](const LinhaConfirmada& linha) {
        try {
            const Sessao s = sessao();
            // The check is told whether the row is new, since the record alone does not say so.
            return Anexo26::Critica(s.banco, s.periodo, linhaConta().Le(linha), linha.nova());
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro ao Verificar Chave."), e);
            return QString();
        }
    };
    connect(g, &Grade::botaoCelula, this, &frmAnexo26::botao);

    QPushButton* importar =
        Botao(this, QStringLiteral("cmdImportar"), QStringLiteral("Importar do Bimestre Anterior"));
    QPushButton* excluir = Botao(this, QStringLiteral("cmdExcluir"), QStringLiteral("E&xcluir"));
    auto* nota = new QLabel(QStringLiteral("OBS: O Campo Conta Corrente é o que deve constar no "
                                           "arquivo de importação para o anexo 14."),
                            this);
    nota->setObjectName(QStringLiteral("Label1"));
    corpo()->addWidget(m_grade, 1);
    corpo()->addWidget(nota);
    botoes()->addWidget(importar);
    botoes()->addWidget(excluir);

    connect(importar, &QPushButton::clicked, this, &frmAnexo26::Importar);
    connect(excluir, &QPushButton::clicked, g, &Grade::excluiLinha);
    observa(m_grade, false);
    GradesRegistros::AoGravar(*m_grade, this, [this] { marcaGravado(); });
    // The open bimester's accounts with their persons, as the grid reads them.
    vigia([this] {
        QStringList r;
        for (const Anexo26::LinhaConta& l : Anexo26::Lista(sessao().banco, sessao().periodo))
            r << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(l.idConta)
                     .arg(l.idResponsavel)
                     .arg(l.idPessoa)
                     .arg(l.agencia, l.conta, l.descricao);
        return r.join(QLatin1Char('\n'));
    });

    // The columns are formatted and the first fill made only when the grid, its handlers and the
    // buttons are in place.
    FormataGridsForm(*this);
    PreencheGrid();
}

void frmAnexo26::carregaDados()
{
    m_grade->Preenche();
}

void frmAnexo26::botao(int coluna)
{
    GradeRegistro* g = m_grade;
    if (Col(coluna) == Col::Banco) {
        // On an existing row the bank is part of what identifies the account, so a click there is
        // ignored even if the button is still on show.
        if (!g->naLinhaNova()) return;
        bancos janela(this);
        Janelas::ExibeModal(janela);
        // Closing the lookup without a choice gives an empty text, and the cell keeps its value.
        if (!janela.selecionado.isEmpty()) g->defineValor(Col::Banco, janela.selecionado);
        return;
    }
    if (Col(coluna) != Col::Responsavel) return;
    const auto p = LocalizaPessoa(this);
    // Leaves the row untouched when no person was chosen or the one chosen has a blank name.
    if (!p || p->nome.trimmed().isEmpty()) return;
    // The id and the name are set together so that they describe the same person. With the name
    // "Ana" and the document "123" the cell shows "Ana (123)". IdResponsavel is not changed here.
    g->defineValor(Col::IdPessoa, p->idPessoa.toLongLong());
    g->defineValor(Col::Responsavel, p->nome + QStringLiteral(" (") + p->documento + u')');
}

void frmAnexo26::Importar()
{
    // The session is copied for the whole import; periodo is a reference into this copy and is
    // valid as long as s is.
    const Sessao s = sessao();
    const Banco b = s.banco;
    const Bimestre& periodo = s.periodo;
    // A row in edit is written first (or refused, with its notice): the copy reads the grid again.
    if (m_grade->emEdicao() && !m_grade->atualiza()) return;
    try {
        // Tested before the question below, so the user is not asked to give up the current
        // accounts when there is nothing to copy.
        if (Anexo26::BimestreAnterior(b, periodo).isEmpty()) {
            MostraMensagem(Anexo26::MsgSemAnterior);
            return;
        }
        // The question is asked only when the grid has rows to lose. An answer other than yes,
        // such as closing the box, leaves everything as it is.
        if (m_grade->quantidadeLinhas() > 0 &&
            MsgBox(QStringLiteral("Todas as atuais Contas Correntes serão substituidas pelas do "
                                  "Bimestre Anterior.") +
                       u'\n' + QStringLiteral("Deseja Continuar ?"),
                   Botoes::SimNao, Icone::Pergunta, QStringLiteral("Atenção")) != Resposta::Sim)
            return;
        // Declared outside the block because CopiaAnterior fills it by reference and it is read
        // after the block ends.
        QString recusa;
        {
            // The inner block ends the hourglass with the copy, before a notice can appear.
            Ampulheta ampulheta;
            Anexo26::CopiaAnterior(b, periodo, recusa);
        }
        // A refusal comes back as text and not as an exception. It ends the import here, without
        // the refill and the success message.
        if (!recusa.isEmpty()) {
            MostraMensagem(recusa);
            return;
        }
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao tentar Importar Dados."), e);
        return;
    }
    // Reached only after a copy that was neither refused nor failed. The grid still shows the old
    // rows until this fill.
    PreencheGrid();
    MostraMensagem(QStringLiteral("Importação realizada com Sucesso."));
}
