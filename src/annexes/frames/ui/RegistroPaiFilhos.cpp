#include "RegistroPaiFilhos.h"

#include "GradeRegistro.h"
#include "platform/ui/Grade.h"

#include <QScopedValueRollback>
#include <QTabWidget>
#include <utility>

namespace {

// Rows of another period are grey but, unlike EstiloCinza, not locked: whether
// they may be changed is the level's to say, with its notice.
const QString EstiloOutroPeriodo = QStringLiteral("OutroPeriodo");

} // namespace

RegistroPaiFilhos::RegistroPaiFilhos(const Bimestre& periodoAberto, QTabWidget* paginas,
                                     QObject* pai)
    : QObject(pai), m_periodo(periodoAberto.chave()), m_paginas(paginas)
{
    if (m_paginas)
        connect(m_paginas, &QTabWidget::currentChanged, this, [this](int pagina) {
            if (m_voltandoPagina) return;
            // A page left from code (a double click, a button) leaves the rows in
            // edit on it: each is confirmed, and a refusal brings its page back.
            for (int id : m_ordem) {
                const Nivel& l = nivel(id);
                if (l.pagina < 0 || l.pagina == pagina || !l.grade || !l.grade->emEdicao())
                    continue;
                if (l.grade->atualiza()) continue;
                const QScopedValueRollback volta(m_voltandoPagina, true);
                m_paginas->setCurrentIndex(l.pagina);
                l.grade->setFocus();
                return;
            }
            const int n = nivelDaPagina(pagina);
            if (n >= 0) mostra(n);
        });
}

void RegistroPaiFilhos::defineNivel(int nivel, const Nivel& definicao)
{
    const bool novo = !m_niveis.contains(nivel);
    m_niveis[nivel] = definicao;
    if (novo) {
        m_ordem << nivel;
        ligaGrade(nivel);
    }
}

void RegistroPaiFilhos::adicionaRegistro(int id, int pai, GradeRegistro* grade,
                                         const QString& colunaDoPai, const QString& pendencia)
{
    Nivel n;
    n.pai = pai;
    n.grade = grade;
    n.colunaChave = grade->colunaNumero();
    n.pendencia = pendencia;
    n.erroPendencias = grade->erros.verificaExclusao;
    // The question is the register's own (GradeRegistro asks it).
    n.perguntaExclusao.clear();
    const RegistroLivre base = grade->registro();
    auto doPai = [base, colunaDoPai](qint64 chavePai) {
        DefinicaoRegistro d = base.definicao();
        if (!colunaDoPai.isEmpty()) {
            d.fixas.removeIf([&](const auto& f) { return f.first == colunaDoPai; });
            d.fixas.append({colunaDoPai, chavePai});
        }
        return RegistroLivre(base.banco(), d, base.bimReferencia());
    };
    n.preenche = [grade, doPai](qint64 chavePai) {
        grade->defineRegistro(doPai(chavePai));
        grade->Preenche();
    };
    n.esvazia = [grade, doPai] {
        // A row typed under no parent would be stored under key 0.
        grade->cancelaEdicao();
        grade->defineRegistro(doPai(0));
        grade->defineQuantidadeLinhas(0);
    };
    if (!colunaDoPai.isEmpty())
        n.quantidade = [doPai](qint64 chavePai) { return doPai(chavePai).Quantidade(); };
    defineNivel(id, n);
    if (pai >= 0) n.esvazia();
}

void RegistroPaiFilhos::ligaGrade(int id)
{
    Grade* g = m_niveis.value(id).grade;
    if (!g) return;
    g->adicionaEstilo(EstiloOutroPeriodo, CorCinza);
    // A row's look is given as it is read, before the grid holds its values: the
    // period is taken from the row being read, which every reader has filled by
    // the time the grid asks for the look (the same buffer, in the same read).
    connect(g, &Grade::leituraLinha, this, [this](int, BufferLinha& v) { m_lendo = &v; });
    connect(g, &Grade::formatoLinha, this, [this, id](int, FormatoLinha& f) {
        const BufferLinha* v = std::exchange(m_lendo, nullptr);
        const Nivel& n = nivel(id);
        if (!v || n.colunaPeriodo <= 0 || !f.estilo.isEmpty()) return;
        if (v->texto(n.colunaPeriodo) != m_periodo) f.estilo = EstiloOutroPeriodo;
    });
    connect(g, &Grade::antesEdicao, this, [this, id](int, bool& cancelar) {
        if (!cancelar && recusaOutroPeriodo(id)) cancelar = true;
    });
    connect(g, &Grade::antesAtualizar, this, [this, id](const LinhaConfirmada& l, bool& cancelar) {
        if (!cancelar && recusaOutroPeriodo(id, l.linha())) cancelar = true;
    });
    connect(g, &Grade::antesExclusao, this, [this, id, g](PedidoExclusao& pedido) {
        if (pedido.cancelar) return;
        const Nivel& n = nivel(id);
        if (!n.perguntaExclusao.isEmpty()) {
            pedido.respondido = true;
            if (MsgBox(n.perguntaExclusao, Botoes::SimNao, Icone::Pergunta,
                       QStringLiteral("Atenção")) != Resposta::Sim) {
                pedido.cancelar = true;
                return;
            }
        }
        const int linha = g->linhaAtual();
        if (linha > 0 && !podeExcluir(id, g->valor(linha, n.colunaChave).toLongLong()))
            pedido.cancelar = true;
    });
    connect(g, &Grade::mudancaLinhaColuna, this, [this, id](int anterior, int) {
        const Nivel& n = nivel(id);
        const qint64 chave = chaveAtual(id);
        if (n.grade->linhaAtual() == anterior || chave == escolhida(id)) return;
        QList<int> seguem;
        for (int f : filhos(id))
            if (nivel(f).segueOPai) seguem << f;
        if (seguem.isEmpty()) return;
        for (int f : seguem) {
            if (gravaPendentes(f)) continue;
            // A child's row could not be written under the parent it was typed
            // for: the parent row goes back to it, the row stays in edit.
            n.grade->defineCelulaAtual(linhaDaChave(id, escolhida(id)), 0);
            return;
        }
        escolhe(id, chave);
        for (int f : seguem)
            preenche(f);
    });
}

QList<int> RegistroPaiFilhos::filhos(int id) const
{
    QList<int> r;
    for (int n : m_ordem)
        if (m_niveis.value(n).pai == id) r << n;
    return r;
}

QList<int> RegistroPaiFilhos::abaixo(int id) const
{
    QList<int> r = filhos(id);
    for (int i = 0; i < r.size(); ++i)
        r << filhos(r.at(i));
    return r;
}

int RegistroPaiFilhos::nivelDaPagina(int pagina) const
{
    for (int n : m_ordem)
        if (m_niveis.value(n).pagina == pagina && pagina >= 0) return n;
    return -1;
}

qint64 RegistroPaiFilhos::chavePai(int id) const
{
    const int pai = m_niveis.value(id).pai;
    return pai < 0 ? 0 : escolhida(pai);
}

qint64 RegistroPaiFilhos::chaveAtual(int id) const
{
    if (!temNivel(id)) return 0;
    const Nivel& n = nivel(id);
    if (n.chaveAtual) return n.chaveAtual();
    if (!n.grade) return 0;
    const int linha = n.grade->linhaAtual();
    return linha > 0 ? n.grade->valor(linha, n.colunaChave).toLongLong() : 0;
}

int RegistroPaiFilhos::linhaDaChave(int id, qint64 chave) const
{
    if (!temNivel(id) || chave == 0) return 0;
    const Nivel& n = nivel(id);
    if (!n.grade) return 0;
    for (int l = 1; l <= n.grade->quantidadeLinhas(); ++l)
        if (n.grade->valor(l, n.colunaChave).toLongLong() == chave) return l;
    return 0;
}

void RegistroPaiFilhos::escolhe(int id, qint64 chave)
{
    m_escolhidas[id] = chave;
}

bool RegistroPaiFilhos::gravaPendentes(int id)
{
    for (int n : QList<int>{id} + abaixo(id)) {
        Grade* g = temNivel(n) ? nivel(n).grade : nullptr;
        if (!g || !g->emEdicao() || g->atualiza()) continue;
        // Refused, with its notice: the user drops the row or stays to mend it.
        if (MsgBox(MsgLinhaNaoGravada, Botoes::SimNao, Icone::Pergunta) != Resposta::Sim)
            return false;
        g->cancelaEdicao();
    }
    return true;
}

void RegistroPaiFilhos::preenche(int id)
{
    if (!temNivel(id) || !gravaPendentes(id)) return;
    const Nivel& n = nivel(id);
    if (n.preenche) n.preenche(chavePai(id));
}

void RegistroPaiFilhos::esvazia(int id)
{
    if (!temNivel(id) || !gravaPendentes(id)) return;
    const Nivel& n = nivel(id);
    if (n.esvazia)
        n.esvazia();
    else if (n.grade)
        n.grade->defineQuantidadeLinhas(0);
}

void RegistroPaiFilhos::esvaziaAbaixo(int id)
{
    for (int n : abaixo(id))
        esvazia(n);
}

void RegistroPaiFilhos::mostra(int id)
{
    if (!temNivel(id)) return;
    const Nivel& n = nivel(id);
    if (n.esvaziaAbaixoAoMostrar) esvaziaAbaixo(id);
    if (n.releAoMostrar) preenche(id);
}

bool RegistroPaiFilhos::desce(int filho)
{
    if (!temNivel(filho)) return false;
    const Nivel& n = nivel(filho);
    // The walk down leaves the parent's row: a row in edit there is confirmed first
    // (refused, with its notice, the user stays on it).
    Grade* pai = temNivel(n.pai) ? nivel(n.pai).grade : nullptr;
    if (pai && pai->emEdicao() && !pai->atualiza()) return false;
    const qint64 chave = chaveAtual(n.pai);
    if (chave <= 0 || !gravaPendentes(filho)) return false;
    escolhe(n.pai, chave);
    if (n.aoVincular) n.aoVincular(chave);
    // A level not read on showing is read here, for the row just chosen.
    if (!n.releAoMostrar) preenche(filho);
    if (m_paginas && n.pagina >= 0 && m_paginas->currentIndex() != n.pagina)
        m_paginas->setCurrentIndex(n.pagina); // mostra() follows
    else
        mostra(filho);
    return true;
}

bool RegistroPaiFilhos::podeExcluir(int id, qint64 chave) const
{
    if (!temNivel(id) || chave == 0) return true;
    const Nivel& n = nivel(id);
    QString texto;
    try {
        if (n.pendencias) {
            texto = n.pendencias(chave);
        } else {
            for (int f : filhos(id)) {
                const Nivel& c = nivel(f);
                if (c.quantidade && c.quantidade(chave) > 0) {
                    texto = c.pendencia;
                    break;
                }
            }
        }
    } catch (...) {
        MostraErro(n.erroPendencias);
        return false;
    }
    if (texto.isEmpty()) return true;
    MostraMensagem(texto);
    return false;
}

bool RegistroPaiFilhos::deOutroPeriodo(int id, int linha) const
{
    if (!temNivel(id) || linha <= 0) return false;
    const Nivel& n = nivel(id);
    if (!n.grade || n.colunaPeriodo <= 0 || linha > n.grade->quantidadeLinhas()) return false;
    return n.grade->valor(linha, n.colunaPeriodo).toString() != m_periodo;
}

bool RegistroPaiFilhos::recusaOutroPeriodo(int id) const
{
    const Nivel* n = temNivel(id) ? &nivel(id) : nullptr;
    return n && n->grade && recusaOutroPeriodo(id, n->grade->linhaAtual());
}

bool RegistroPaiFilhos::recusaOutroPeriodo(int id, int linha) const
{
    if (!temNivel(id)) return false;
    const Nivel& n = nivel(id);
    if (n.msgOutroPeriodo.isEmpty() || !n.grade) return false;
    if (!deOutroPeriodo(id, linha)) return false;
    MostraMensagem(n.msgOutroPeriodo);
    return true;
}
