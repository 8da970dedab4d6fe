/*
 * Implements dialogs that compose an expense code from entries chosen in combo boxes. The base
 * class supplies the buttons, the filling of lists, the extraction of a code from an entry, the
 * completeness check and the delivery; the derived dialogs add their lists and define ok(). On &Ok
 * the codes are extracted, checked by confere and joined, and entrega hands over the result and
 * closes the dialog.
 */
#include "SeletoresCodigo.h"

#include "config/ui/JanelaConsulta.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "shell/Ajuda.h"
#include "shell/Sessao.h"
#include "shell/ui/AjudaJanelas.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int ContextoAjuda = 10001;
}

SeletorCodigo::SeletorCodigo(const QString& nome, const QString& titulo, QWidget* pai)
    : QDialog(pai)
{
    setObjectName(nome);
    setWindowTitle(titulo);
    m_listas = new QGridLayout;
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    auto* cmdOk = Botao(this, QStringLiteral("cmdOk"), QStringLiteral("&Ok"));
    auto* cmdFechar = Botao(this, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    auto* cmdAjuda = Botao(this, QStringLiteral("cmdAjuda"), QStringLiteral("&Ajuda"));
    for (QPushButton* b : {cmdOk, cmdFechar, cmdAjuda})
        botoes->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_listas);
    layout->addStretch(1);
    layout->addLayout(botoes);
    connect(cmdOk, &QPushButton::clicked, this, [this] { ok(); });
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAjuda, &QPushButton::clicked, this, [this] {
        // m_ajuda is tested at the click, not when the button is built, so a derived constructor
        // can still turn help off after this one has run.
        if (m_ajuda) ExibeAjudaContexto(ContextoAjuda);
    });
    resize(620, 100);
}

QComboBox* SeletorCodigo::adicionaLista(const QString& nome, const QString& legenda)
{
    auto* lista = new QComboBox(this);
    lista->setObjectName(nome);
    lista->setMinimumWidth(440);
    auto* rotulo = new QLabel(legenda, this);
    rotulo->setBuddy(lista);
    // An empty QGridLayout already counts one row, so the first list lands on row 1 and each later
    // one on the row below.
    const int linha = m_listas->rowCount();
    m_listas->addWidget(rotulo, linha, 0);
    m_listas->addWidget(lista, linha, 1);
    return lista;
}

// Replaces the entries and leaves nothing chosen. Signals are blocked because Qt selects the first
// item added to an empty combo box, which would start the handlers of dependent lists. Callers
// must therefore refresh those lists themselves.
void SeletorCodigo::preenche(QComboBox& lista, const Seletores::Lista& itens)
{
    // A list cut short by a failure keeps what was read.
    if (itens.falhou) MsgBox(itens.falha, Botoes::Ok, Icone::Exclamacao, QStringLiteral("Erro"));
    const QSignalBlocker bloqueio(lista);
    lista.clear();
    for (const Seletores::Item& i : itens.itens)
        lista.addItem(i.texto(), i.id);
    lista.setCurrentIndex(-1);
}

// Takes the text before the first separator: "12 - Abc - Def" gives "12". With nothing chosen the
// answer is an empty string, which the completeness checks and the dependent searches receive as
// it is.
QString SeletorCodigo::codigo(const QComboBox& lista)
{
    if (lista.currentIndex() < 0) return QString();
    return lista.currentText().section(QStringLiteral(" - "), 0, 0);
}

// An empty falta means that the choice is complete. Otherwise the first list without a choice gets
// the message and the focus, so the order of listas decides where the user is sent.
bool SeletorCodigo::confere(const QString& falta, const QList<QComboBox*>& listas)
{
    if (falta.isEmpty()) return true;
    for (QComboBox* l : listas)
        if (l->currentIndex() < 0) {
            MsgBox(falta, Botoes::Ok, Icone::Critico, QStringLiteral("Alerta"));
            l->setFocus();
            break;
        }
    return false;
}

void SeletorCodigo::entrega(const QString& codigo)
{
    // The code is stored before the signal and before the dialog closes, so it can be read from
    // nCod by a receiver of escolhido or after the dialog is accepted.
    nCod = codigo;
    Q_EMIT escolhido(nCod);
    accept();
}

frmAnexo1D_Codigo::frmAnexo1D_Codigo(QWidget* pai)
    : SeletorCodigo(QStringLiteral("frmAnexo1D_Codigo"),
                    QStringLiteral("Selecionar Código de Despesa"), pai)
{
    m_categoria =
        adicionaLista(QStringLiteral("cmbCatEconom"), QStringLiteral("Categoria Econômica:"));
    m_grupo = adicionaLista(QStringLiteral("cmbGrupoDesp"), QStringLiteral("Grupo de Despesa:"));
    m_modalidade =
        adicionaLista(QStringLiteral("cmbModalAplic"), QStringLiteral("Modalidade Aplicação:"));
    m_elemento =
        adicionaLista(QStringLiteral("cmbElemDesp"), QStringLiteral("Elemento de Despesa:"));
    m_desdobramento = adicionaLista(QStringLiteral("cmbDesdobrDesp"),
                                    QStringLiteral("Desdobramento de Despesa:"));
    preenche(*m_categoria, Seletores::Categorias(SessaoAtual().banco));
    for (QComboBox* l : {m_grupo, m_modalidade, m_elemento, m_desdobramento})
        preenche(*l, {});
    // A new category refills everything below it. No modality is chosen at this point, so the
    // elements are searched with an empty one, and the breakdown list stays empty until an element
    // is picked.
    connect(m_categoria, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        const QString c = codigo(*m_categoria);
        preenche(*m_grupo, Seletores::Grupos(SessaoAtual().banco, c));
        preenche(*m_modalidade, Seletores::Modalidades(SessaoAtual().banco, c));
        preenche(*m_elemento, Seletores::Elementos(SessaoAtual().banco, c, {}));
        preenche(*m_desdobramento, {});
    });
    // Narrows the elements to the chosen modality. This discards the chosen element, so the
    // breakdowns that depended on it are emptied as well.
    connect(m_modalidade, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        preenche(*m_elemento, Seletores::Elementos(SessaoAtual().banco, codigo(*m_categoria),
                                                   codigo(*m_modalidade)));
        preenche(*m_desdobramento, {});
    });
    // The modality may still be unchosen here, in which case its code goes to the search as an
    // empty string.
    connect(m_elemento, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        preenche(*m_desdobramento,
                 Seletores::Desdobramentos(SessaoAtual().banco, codigo(*m_elemento),
                                           codigo(*m_modalidade)));
    });
    CentralizaForm(*this);
}

void frmAnexo1D_Codigo::ok()
{
    // This order is both the order of the parts in the code and the order in which a missing
    // choice is looked for.
    const QList<QComboBox*> listas{m_categoria, m_grupo, m_modalidade, m_elemento, m_desdobramento};
    QStringList partes;
    for (QComboBox* l : listas)
        partes << codigo(*l);
    if (!confere(Seletores::FaltaNatureza(partes[0], partes[1], partes[2], partes[3], partes[4]),
                 listas))
        return;
    // The parts are joined with no separator: 3, 1, 90, 11 and 01 give "31901101".
    entrega(partes.join(QString()));
}

frmAnexo02_Codigo::frmAnexo02_Codigo(QWidget* pai)
    : SeletorCodigo(QStringLiteral("frmAnexo02_Codigo"),
                    QStringLiteral("Selecionar código de Despesa por Função"), pai)
{
    // Set after the base constructor, so the help button is present but does nothing here.
    m_ajuda = false;
    m_funcao = adicionaLista(QStringLiteral("cmbFuncao"), QStringLiteral("Função:"));
    m_subfuncao = adicionaLista(QStringLiteral("cmbSubFuncao"), QStringLiteral("Sub-Função:"));
    const Banco banco = SessaoAtual().banco;
    // The two lists are independent: both are filled once, and a choice in one does not narrow the
    // other.
    preenche(*m_funcao, Seletores::Funcoes(banco));
    preenche(*m_subfuncao, Seletores::Subfuncoes(banco));
    CentralizaForm(*this);
}

void frmAnexo02_Codigo::ok()
{
    const QString f = codigo(*m_funcao);
    const QString s = codigo(*m_subfuncao);
    if (!confere(Seletores::FaltaFuncional(f, s), {m_funcao, m_subfuncao})) return;
    // At most two characters of the function and three of the subfunction are used: "10" and "301"
    // give "10301". Shorter codes are not padded, so "4" and "122" would give "4122".
    entrega(f.left(2) + s.left(3));
}
