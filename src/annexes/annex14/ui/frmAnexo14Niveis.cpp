// What the tabs below the commitments share: a grid over the row array of one
// parent's children with its strip of count and total, the reading of the rows,
// and the row's check, write and delete through each level's own hooks.
#include "frmAnexo14.h"

#include "ModeloEmpenhos.h"
#include "TelaAnexo14.h"
#include "annexes/annex14/ListaAnexo14.h"
#include "annexes/frames/ui/RegistroPaiFilhos.h"
#include "platform/Mensagens.h"
#include "platform/Ponteiro.h"
#include "platform/Valores.h"
#include "platform/ui/Grade.h"
#include "shell/Auxiliares.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

using namespace Anexo14;
using namespace TelaAnexo14;

QWidget* frmAnexo14::montaAba(int aba, const QString& nomeGrade, const QList<QWidget*>& faixa)
{
    auto* pagina = new QWidget;
    auto* v = new QVBoxLayout(pagina);
    Nivel& n = m_niveis[aba];
    n.grade = new Grade(pagina);
    n.grade->setObjectName(nomeGrade);
    v->addWidget(n.grade, 1);
    auto* tira = new QGroupBox(pagina);
    tira->setObjectName(QStringLiteral("Frame5_%1").arg(aba));
    // The parent's fields on the first line; the count and total (and the
    // balance) on the second, so that the strip stays as narrow as the window.
    auto* linhas = new QVBoxLayout(tira);
    auto* h = new QHBoxLayout;
    auto* contagem = new QHBoxLayout;
    linhas->addLayout(h);
    linhas->addLayout(contagem);
    contagem->addStretch();
    for (QWidget* w : faixa) {
        w->setParent(tira);
        const bool ehQuantidade = w->objectName().startsWith(QLatin1String("Qtd_"));
        const bool ehTotal = w->objectName().startsWith(QLatin1String("Total_"));
        if (ehQuantidade) {
            h->addStretch();
            h = contagem;
            h->addWidget(new QLabel(aba == AbaLiquidacoes  ? QStringLiteral("Qnt de liquidações:")
                                    : aba == AbaPagamentos ? QStringLiteral("Qnt de pagamentos:")
                                                           : QStringLiteral("Numero de Anulações:"),
                                    tira));
            n.quantidade = static_cast<QLabel*>(w);
        }
        if (ehTotal) {
            h->addSpacing(10);
            h->addWidget(new QLabel(aba == AbaLiquidacoes  ? QStringLiteral("Total liquidado:")
                                    : aba == AbaPagamentos ? QStringLiteral("Valor pago:")
                                                           : QStringLiteral("Valor Anulado:"),
                                    tira));
            n.total = static_cast<QLabel*>(w);
        }
        h->addWidget(w);
    }
    if (faixa.isEmpty()) h->addStretch();
    v->addWidget(tira);
    return pagina;
}

void frmAnexo14::preparaGrades()
{
    m_niveis[AbaRetencoes].grade->defineQuantidadeLinhas(0);
    for (int a = AbaLiquidacoes; a < QuantidadeAbas; ++a) {
        if (a == AbaRetencoes) continue;
        m_niveis[a].grade->permiteInclusao(true);
        m_niveis[a].matriz = MatrizGrid(m_niveis[a].grade->quantidadeColunas(), 0);
        m_niveis[a].grade->defineQuantidadeLinhas(0);
    }
    for (const Nivel& n : m_niveis)
        alinhaListas(*n.grade);
    // The list shows what the entry grid does, in the same letters.
    m_lista->setFont(m_edicao->font());
    m_lista->horizontalHeader()->setFont(m_edicao->horizontalHeader()->font());
    // The commitment chosen and the line for a new one are both always in sight.
    m_edicao->setMinimumHeight(m_edicao->horizontalHeader()->sizeHint().height() +
                               2 * m_edicao->verticalHeader()->defaultSectionSize() +
                               m_edicao->horizontalScrollBar()->sizeHint().height() +
                               2 * m_edicao->frameWidth() + 2);
    alargaAosTitulos(*m_lista);
    for (const Nivel& n : m_niveis)
        alargaAosTitulos(*n.grade);
}

// A new row of the tab repeats its parent's numbers.
void frmAnexo14::defineValoresPadrao(int aba, const QList<std::pair<int, QString>>& valores)
{
    Grade* g = m_niveis[aba].grade;
    for (const auto& [coluna, valor] : valores) {
        ColunaGrade d = g->coluna(coluna);
        d.valorPadrao = valor;
        g->defineColuna(coluna, d);
    }
}

void frmAnexo14::preencheNivel(int aba)
{
    Nivel& n = m_niveis[aba];
    if (!n.consulta) return;
    ++n.leituras;
    Ampulheta a;
    try {
        if (n.antesDeLer) n.antesDeLer();
        Consulta c = n.consulta();
        const Resumo r = ResumoDe(c, n.colunaValor - 1);
        n.somaMostrada = r.total;
        c.primeiro();
        CarregaGridMatriz(c, n.matriz, TiposDaGrade(*n.grade));
        if (n.matriz.colunas() < n.grade->quantidadeColunas())
            n.matriz.redimensiona(n.grade->quantidadeColunas(), n.matriz.ultimaLinha());
        n.grade->defineQuantidadeLinhas(0);
        n.grade->defineQuantidadeLinhas(n.matriz.ultimaLinha());
        if (n.quantidade) n.quantidade->setText(QString::number(r.quantidade));
        if (n.total) n.total->setText(FormataValor(r.total));
        if (n.aposLer) n.aposLer();
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro na Exibição dos Dados"), e);
    }
}

bool frmAnexo14::gravaNivel(int aba, const BufferLinha& v, bool nova, qint64& id)
{
    try {
        const Resultado r = m_niveis[aba].grava(v, nova);
        if (!r.aceito) {
            MostraMensagem(r.mensagem);
            return false;
        }
        id = r.id;
        marcaGravado();
        return true;
    } catch (const std::exception& e) {
        MostraErro(nova ? QStringLiteral("Erro na inclusão dos dados no Anexo 14")
                        : QStringLiteral("Erro na Atualização."),
                   e);
    }
    return false;
}

void frmAnexo14::ligaNivel(int aba)
{
    Grade* g = m_niveis[aba].grade;
    connect(g, &Grade::leituraLinha, this, [this, aba](int linha, BufferLinha& v) {
        v.copiaDaMatriz(m_niveis[aba].matriz, linha);
    });
    connect(g, &Grade::antesAtualizar, this,
            [this, aba, g](const LinhaConfirmada& v, bool& cancelar) {
                if (cancelar) return; // refused already, with its notice
                try {
                    const Recusa r = m_niveis[aba].critica(v, v.nova());
                    if (!r.recusada()) return;
                    mostraRecusa(r);
                } catch (const std::exception& e) {
                    MostraErro(QStringLiteral("Erro ao validar a linha."), e);
                }
                g->setFocus();
                cancelar = true;
            });
    connect(g, &Grade::menuContexto, this, [this, aba](const QPoint& p) { menuContexto(aba, p); });
    auto depois = [this, aba] {
        // Count, total and balance follow once the grid has finished its own step,
        // unless the tab was emptied meanwhile (another tab shown, another parent
        // chosen): its rows are no longer the ones to read.
        adia([this, aba, leituras = m_niveis[aba].leituras] {
            if (m_niveis[aba].leituras == leituras) preencheNivel(aba);
        });
    };
    connect(g, &Grade::inclusao, this, [this, aba, depois](const BufferLinha& v, bool& falhou) {
        qint64 id = 0;
        falhou = !gravaNivel(aba, v, true, id);
        if (falhou) return;
        // The grid reads the new row back as row n + 1: it carries the database's id.
        Nivel& x = m_niveis[aba];
        BufferLinha nova = v;
        nova.define(m_registro->nivel(aba).colunaChave, id);
        nova.define(m_registro->nivel(aba).colunaPeriodo, sessao().chavePeriodo());
        nova.copiaParaMatriz(x.matriz, x.matriz.adicionaLinha());
        x.grade->defineQuantidadeLinhas(x.matriz.ultimaLinha());
        depois();
    });
    connect(g, &Grade::atualizacao, this,
            [this, aba, depois](int linha, const BufferLinha& v, bool& falhou) {
                qint64 id = 0;
                falhou = !gravaNivel(aba, v, false, id);
                if (falhou) return;
                v.copiaParaMatriz(m_niveis[aba].matriz, linha);
                depois();
            });
    connect(g, &Grade::exclusao, this, [this, aba, g, depois](int linha, bool& falhou) {
        const Nivel& n = m_niveis[aba];
        falhou = true;
        try {
            const qint64 id = g->valor(linha, m_registro->nivel(aba).colunaChave).toLongLong();
            const Resultado r =
                n.exclui ? n.exclui(id) : CadeiaDe(sessao()).exclui(nivelDaAba(aba), id);
            if (!r.aceito) {
                MostraMensagem(r.mensagem);
                return;
            }
            falhou = false;
            marcaGravado();
            m_niveis[aba].matriz.removeLinha(linha);
            depois();
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro na Exclusão."), e);
        }
    });
}
