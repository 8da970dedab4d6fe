#include "frmAnexo24.h"

#include "annexes/descriptions/DescricaoAnexo24.h"
#include "annexes/frames/ui/MatrizValores.h"
#include "platform/Mensagens.h"
#include "platform/Valores.h"
#include "platform/ui/Formulario.h"
#include "shell/Estado.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Anexo24;
using Descricao24::Limites;

namespace {

// The act as long as the import file carries it, so that nothing read is cut.
constexpr int MaximoAto = 255;

const TabelaAnexo& tabela()
{
    return Descricao24::Tabela();
}

QString nomeCaixa(int coluna)
{
    return QStringLiteral("txt") + tabela().coluna(coluna);
}

QString legenda(int coluna)
{
    return tabela().colunas.at(coluna).titulo;
}

// A whole number, rounded half away from zero.
qint64 inteiro(Moeda m)
{
    const qint64 b = m.bruto();
    const qint64 meio = Moeda::Escala / 2;
    return b >= 0 ? (b + meio) / Moeda::Escala : -((-b + meio) / Moeda::Escala);
}

// A count typed: a number is rewritten whole with its thousands; anything else is 0.
QString contagem(const QString& texto)
{
    const std::optional<Moeda> v = LeValor(texto);
    return v ? FormataInteiro(inteiro(*v)) : QStringLiteral("0");
}

qint64 leContagem(const QLineEdit* caixa)
{
    return inteiro(LeValor(caixa->text()).value_or(Moeda()));
}

QLineEdit* caixaContagem(QWidget* pai, int coluna, int maximo, const QString& caracteres)
{
    QLineEdit* e = CaixaNomeada(pai, nomeCaixa(coluna), maximo);
    e->setAlignment(Qt::AlignRight);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(caracteres), e));
    return e;
}

QString textoPercentual(const std::optional<Moeda>& p)
{
    const Moeda v = p.value_or(Moeda());
    QString t = FormataValor(v, false);
    if (t.endsWith(QLatin1String(",00")))
        t.chop(3);
    return t + QLatin1Char('%');
}

QString textoAtingido(Moeda p)
{
    return FormataValor(p, false) + QLatin1Char('%');
}

} // namespace

frmAnexo24::frmAnexo24(QWidget* pai)
    : JanelaAnexo({.nome = QStringLiteral("frmAnexo24"),
                   .titulo = QStringLiteral("Anexo 24 - Despesas do Poder Legislativo"),
                   .ajuda = 10024,
                   .sucesso = QStringLiteral("Registro gravado com sucesso!"),
                   .tabelas = {tabela().nome}},
                  pai)
{
    auto* abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("Tab19"));
    const auto novaAba = [&](const QString& rotulo, const QString& referencia) {
        auto* pagina = new QWidget(abas);
        auto* l = new QVBoxLayout(pagina);
        auto* ref = new QLabel(referencia, pagina);
        ref->setObjectName(QStringLiteral("lblReferencia%1").arg(abas->count()));
        l->addWidget(ref);
        auto* m = new MatrizValores(&ValorDigitado, pagina);
        l->addWidget(m);
        l->addStretch(1);
        abas->addTab(pagina, rotulo);
        connect(m, &MatrizValores::alterado, this, &frmAnexo24::recalcula);
        connect(m, &MatrizValores::digitado, this, &frmAnexo24::marcaAlterado);
        m_matrizes << m;
        return m;
    };

    MatrizValores* pagamento = novaAba(Descricao24::Textos().abaRemuneracao, Descricao24::Textos().referenciaRemuneracao);
    m_habitantes = caixaContagem(this, Descricao24::Habitantes, 100, QStringLiteral("[0-9.]*(,[0-9]*)?"));
    m_vereadores = caixaContagem(this, Descricao24::Vereadores, 30, QStringLiteral("[0-9.]*"));
    pagamento->adicionaLinhaControles(legenda(Descricao24::Habitantes), {m_habitantes});
    pagamento->adicionaLinhaControles(legenda(Descricao24::Vereadores), {m_vereadores});
    for (int c : {Descricao24::RemunVereadores, Descricao24::RemunPresidente})
        pagamento->adicionaLinha(c, legenda(c), {nomeCaixa(c)}, MatrizValores::Tipo::Digitada);
    m_ato = new QPlainTextEdit(this);
    m_ato->setObjectName(nomeCaixa(Descricao24::AtoNormativo));
    m_ato->setTabChangesFocus(true);
    m_ato->setFixedHeight(Pixels(900, this));
    pagamento->adicionaLinhaControles(legenda(Descricao24::AtoNormativo), {m_ato});

    for (const Descricao24::Limite& l : Limites()) {
        MatrizValores* m = novaAba(l.aba, l.referencia);
        for (int c : {l.receita, l.despesa})
            m->adicionaLinha(c, legenda(c), {nomeCaixa(c)}, MatrizValores::Tipo::Digitada);
        // The payroll tab's heading has its colon.
        m->adicionaTitulos({QString(),
                            Descricao24::Textos().limiteLegal + (l.codigo == QLatin1String("DP") ? QStringLiteral(":")
                                                                                                  : QString()),
                            Descricao24::Textos().limiteAtingido});
        BlocoLimite b;
        b.percentual = MatrizValores::Rotulo(this, QStringLiteral("lb") + tabela().coluna(l.valor) +
                                                       QStringLiteral("_Perc"),
                                             QStringLiteral("0"));
        b.valor = MatrizValores::Rotulo(this, QStringLiteral("lb") + tabela().coluna(l.valor));
        b.atingido = CaixaNomeada(this, nomeCaixa(l.atingido) + QStringLiteral("_Perc"));
        b.atingido->setAlignment(Qt::AlignRight);
        b.atingido->setReadOnly(true);
        b.atingido->setFocusPolicy(Qt::NoFocus);
        b.atingido->setText(QStringLiteral("0"));
        m->adicionaLinhaControles(Descricao24::Textos().percentual, {b.percentual, b.atingido});
        m->adicionaLinhaControles(Descricao24::Textos().valor, {b.valor});
        m_blocos << b;
    }
    abas->setCurrentIndex(0);

    connect(m_habitantes, &QLineEdit::editingFinished, this, [this] {
        m_habitantes->setText(contagem(m_habitantes->text()));
        recalcula();
    });
    connect(m_vereadores, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_vereadores->setText(contagem(t)); });
    connect(m_ato, &QPlainTextEdit::textChanged, this, [this] {
        if (m_ato->signalsBlocked())
            return;
        if (m_ato->toPlainText().size() > MaximoAto) {
            const QSignalBlocker bloqueio(m_ato);
            m_ato->setPlainText(m_ato->toPlainText().left(MaximoAto));
            m_ato->moveCursor(QTextCursor::End);
        }
        marcaAlterado();
    });
    observa({m_habitantes, m_vereadores});

    botaoGravar()->setFocusPolicy(Qt::StrongFocus);
    corpo()->addWidget(abas);
    PreencheGrid();
}

void frmAnexo24::leCaixas()
{
    ValoresLinhas v;
    for (MatrizValores* m : std::as_const(m_matrizes))
        m->leValores(v);
    m_dados.habitantes = leContagem(m_habitantes);
    m_dados.vereadores = leContagem(m_vereadores);
    m_dados.remunVereadores = ValorLinha(v, Descricao24::RemunVereadores, 0);
    m_dados.remunPresidente = ValorLinha(v, Descricao24::RemunPresidente, 0);
    m_dados.atoNormativo = m_ato->toPlainText();
    for (int i = 0; i < Limites().size(); ++i) {
        m_dados.limites[i].receita = ValorLinha(v, Limites().at(i).receita, 0);
        m_dados.limites[i].despesa = ValorLinha(v, Limites().at(i).despesa, 0);
    }
}

void frmAnexo24::recalcula()
{
    leCaixas();
    Calcula(m_dados, m_faixas);
    mostraCalculados();
}

void frmAnexo24::mostraCaixas()
{
    ValoresLinhas v;
    v[Descricao24::RemunVereadores] = {m_dados.remunVereadores};
    v[Descricao24::RemunPresidente] = {m_dados.remunPresidente};
    for (int i = 0; i < Limites().size(); ++i) {
        v[Limites().at(i).receita] = {m_dados.limites[i].receita};
        v[Limites().at(i).despesa] = {m_dados.limites[i].despesa};
    }
    for (MatrizValores* m : std::as_const(m_matrizes))
        m->mostraValores(v);
    m_habitantes->setText(FormataInteiro(m_dados.habitantes));
    m_vereadores->setText(FormataInteiro(m_dados.vereadores));
    const QSignalBlocker bloqueio(m_ato);
    m_ato->setPlainText(m_dados.atoNormativo);
}

void frmAnexo24::mostraCalculados()
{
    for (int i = 0; i < m_blocos.size(); ++i) {
        const Limite& l = m_dados.limites[i];
        m_blocos[i].percentual->setText(textoPercentual(l.percentual));
        m_blocos[i].valor->setText(FormataValor(l.valor));
        m_blocos[i].atingido->setText(textoAtingido(l.atingido));
    }
}

void frmAnexo24::mostraVazio()
{
    // A period without its row: empty boxes, and nothing computed yet.
    for (MatrizValores* m : std::as_const(m_matrizes))
        for (int c = 0; c < tabela().colunas.size(); ++c)
            if (auto* e = qobject_cast<QLineEdit*>(m->controle(c, 0)))
                e->clear();
    m_habitantes->clear();
    m_vereadores->clear();
    {
        const QSignalBlocker bloqueio(m_ato);
        m_ato->clear();
    }
    for (const BlocoLimite& b : std::as_const(m_blocos)) {
        b.percentual->setText(QStringLiteral("0"));
        b.valor->setText(FormataValor(Moeda()));
        b.atingido->setText(QStringLiteral("0"));
    }
}

void frmAnexo24::carregaDados()
{
    m_faixas = CarregaFaixas(Estado().BancoOrgao);
    const std::optional<Dados> d = Carrega(Estado().BancoOrgao, Estado().BimReferenciaAtual, m_faixas);
    m_dados = d.value_or(Dados());
    if (d) {
        mostraCaixas();
        mostraCalculados();
    } else {
        mostraVazio();
    }
}

bool frmAnexo24::gravaDados()
{
    leCaixas();
    const QString recusa = RecusaGravacao(m_dados);
    if (!recusa.isEmpty()) {
        MsgBox(recusa);
        return false;
    }
    Grava(Estado().BancoOrgao, Estado().BimReferenciaAtual, m_dados);
    carregaDados();
    return true;
}
