/*
 * Searches bank accounts by three text filters and hands the chosen row back to the opener. The
 * constructor builds the boxes, buttons and grid, then runs a first search. Both buttons and Enter
 * end in Consultar, which asks Anexo26 for the accounts and copies them into the matrix behind the
 * grid. When a row is accepted, entregaLinha reads it back from that matrix and, depending on
 * anexo, emits escolha.
 */
#include "frmLocalizaContaCorrente.h"

#include "annexes/registers/Anexo26.h"
#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Matrix columns count from 1, in the order of the titles given to formataGrade; a new column must
// go into both. Descricao, the last, also serves as the column count (5) when the matrix is
// resized.
enum class Col { Id = 1, Agencia, Conta, Banco, Descricao };

} // namespace

frmLocalizaContaCorrente::frmLocalizaContaCorrente(QWidget* pai)
    : JanelaConsulta(QStringLiteral("frmLocalizaContaCorrente"),
                     QStringLiteral("Localizar Conta Corrente"), QStringLiteral("&Ok"), pai,
                     QStringLiteral("Grid"))
{
    auto* filtros = new QGridLayout;
    m_txtDescricao = CaixaNomeada(this, QStringLiteral("txtDescricao"));
    m_txtBanco = CaixaNomeada(this, QStringLiteral("txtBanco"));
    m_txtContaCorrente = CaixaNomeada(this, QStringLiteral("txtContaCorrente"), 13);
    filtros->addWidget(new QLabel(QStringLiteral("Descrição:"), this), 0, 0);
    filtros->addWidget(m_txtDescricao, 0, 1);
    filtros->addWidget(new QLabel(QStringLiteral("Banco:"), this), 1, 0);
    filtros->addWidget(m_txtBanco, 1, 1);
    filtros->addWidget(new QLabel(QStringLiteral("Conta Corrente:"), this), 2, 0);
    filtros->addWidget(m_txtContaCorrente, 2, 1);
    filtros->addWidget(
        new QLabel(
            QStringLiteral("Para filtrar as informações pressione ENTER ou o botão CONSULTAR"),
            this),
        3, 0, 1, 2);
    areaFiltros()->addLayout(filtros);
    auto* consultar = Botao(this, QStringLiteral("cmdConsultar"), QStringLiteral("&Consultar"));
    auto* novo = Botao(this, QStringLiteral("cmdNovo"), QStringLiteral("&Nova Consulta"));
    // Each insertion goes to position 0, so the last one inserted, Consultar, ends up first and
    // Nova Consulta second.
    areaBotoes()->insertWidget(0, novo);
    areaBotoes()->insertWidget(0, consultar);
    connect(consultar, &QPushButton::clicked, this, &frmLocalizaContaCorrente::Consultar);
    connect(novo, &QPushButton::clicked, this, &frmLocalizaContaCorrente::NovaConsulta);
    // The label promises Enter: it searches as the button does.
    for (QLineEdit* c : {m_txtDescricao, m_txtBanco, m_txtContaCorrente})
        connect(c, &QLineEdit::returnPressed, this, &frmLocalizaContaCorrente::Consultar);

    formataGrade({{.titulo = QString(), .largura = 0},
                  {.titulo = QStringLiteral("Agência"), .largura = 1200},
                  {.titulo = QStringLiteral("Conta Corrente"), .largura = 1800},
                  {.titulo = QStringLiteral("Banco"), .largura = 3000},
                  {.titulo = QStringLiteral("Descricao"), .largura = 3000}});
    defineErroLeitura(QStringLiteral("Erro Exibindo Dados"));
    // The grid must be formatted before this first search fills it. The boxes are still empty
    // here, so the window opens with the unfiltered list.
    Consultar();
    resize(720, 420);
}

void frmLocalizaContaCorrente::Consultar()
{
    Ampulheta ampulheta;
    try {
        const Sessao s = SessaoAtual();
        const QList<Anexo26::ContaConsulta> l =
            Anexo26::ConsultaContas(s.banco, s.periodo, m_txtDescricao->text(), m_txtBanco->text(),
                                    m_txtContaCorrente->text());
        MatrizGrid& m = matriz();
        // Matrix rows count from 1 and the list from 0, hence l.at(r - 1) below.
        m.redimensiona(int(Col::Descricao), int(l.size()));
        for (int r = 1; r <= l.size(); ++r) {
            const Anexo26::ContaConsulta& c = l.at(r - 1);
            m.define(Col::Id, r, c.id);
            m.define(Col::Agencia, r, c.agencia);
            m.define(Col::Conta, r, c.conta);
            m.define(Col::Banco, r, c.banco);
            m.define(Col::Descricao, r, c.descricao);
        }
        // Passing through zero drops the previous search's rows even when the new count is the
        // same.
        grade()->defineQuantidadeLinhas(0);
        grade()->defineQuantidadeLinhas(int(l.size()));
        if (!l.isEmpty()) grade()->defineLinhaAtual(1);
    } catch (const std::exception& e) {
        // A failed query throws before the matrix is resized, so the rows of the previous search
        // stay on screen.
        MostraErro(QStringLiteral("Erro na Exibição dos Dados"), e);
    }
}

void frmLocalizaContaCorrente::NovaConsulta()
{
    m_txtDescricao->clear();
    m_txtBanco->clear();
    m_txtContaCorrente->clear();
    Consultar();
}

bool frmLocalizaContaCorrente::entregaLinha(int linha)
{
    // Only the Annex 14 payments grid takes the account; any other opener sees it close.
    if (anexo != 14) return true;
    // The account is rebuilt from the hidden id and the visible columns so that texto() can
    // compose its description.
    const MatrizGrid& m = matriz();
    const Anexo26::ContaConsulta c{
        m.valor(Col::Id, linha).toLongLong(), m.valor(Col::Agencia, linha).toString(),
        m.valor(Col::Conta, linha).toString(), m.valor(Col::Banco, linha).toString(),
        m.valor(Col::Descricao, linha).toString()};
    Q_EMIT escolha(QString::number(c.id), c.texto());
    return true;
}
