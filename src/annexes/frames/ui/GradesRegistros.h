#pragma once

#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/frames/ui/LinhaTipada.h"
#include "platform/Bimestre.h"
#include "platform/Mensagens.h"
#include "platform/Valores.h"

#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

// What the register windows over a store of their own (GradeRegistro::Armazem) share in
// setting up their grids: transfers, advances, accounts, the vehicle fleet.
namespace GradesRegistros {

// A column of one of their grids: amounts to the right; a width of 0 hides it.
// A hidden column is captioned with the described column it holds.
inline GradeRegistro::Coluna Coluna(const QString& titulo, int largura, int tamanho,
                                    TipoValor tipo = TipoValor::Texto, bool calculada = false)
{
    return {{.titulo = titulo,
             .largura = largura,
             .tamanhoMaximo = tamanho,
             .tipo = tipo,
             .alinhamento = tipo == TipoValor::Valor ? Alinhamento::Direita : Alinhamento::Esquerda,
             .visivel = largura > 0},
            GradeRegistro::Papel::Campo,
            calculada};
}

// The store of a grid over typed rows (LinhaTipada): the rows listed, a new row
// written (answering its id, which goes with the open period into the row, and
// filling what else the store gives it, its parent's id say), a stored row
// rewritten (filling what the store gives it there too: an entry made on the way)
// and deleted by its id.
template <typename T> struct Rotinas
{
    LinhaTipada<T> linha;
    int colunaId = 1;
    int colunaPeriodo = 0;
    std::function<QList<T>()> lista;
    std::function<qint64(T& linha)> inclui;
    std::function<void(T& linha)> atualiza;
    std::function<void(qint64 id)> exclui;
    // In place of exclui, where a row is deleted by more than its id (an entry
    // and its account) and the store may refuse: a non-empty answer is shown and
    // the row stays.
    std::function<QString(const T& linha)> excluiLinha{};
};

// What the store gave the row between `antes` and `depois` (its cells before and
// after the call) goes into the grid's cells; the rest stays as typed.
inline void DevolveDoArmazem(QVector<QVariant>& celulas, const QVector<QVariant>& antes,
                             const QVector<QVariant>& depois)
{
    for (int i = 0; i < depois.size() && i < celulas.size(); ++i)
        if (depois.at(i) != antes.value(i)) celulas[i] = depois.at(i);
}

template <typename T> GradeRegistro::Armazem Armazem(const Rotinas<T>& r, const Bimestre& periodo)
{
    GradeRegistro::Armazem a;
    a.periodo = periodo.chave();
    a.lista = [r] {
        QList<LinhaRegistro> linhas;
        for (const T& t : r.lista()) {
            const QVector<QVariant> v = r.linha.Celulas(t);
            linhas.append({v.value(r.colunaId - 1).toLongLong(), v});
        }
        return linhas;
    };
    a.inclui = [r, chave = a.periodo](QVector<QVariant>& v) {
        T t = r.linha.Le(v);
        const QVector<QVariant> antes = r.linha.Celulas(t);
        const qint64 id = r.inclui(t);
        DevolveDoArmazem(v, antes, r.linha.Celulas(t));
        v[r.colunaId - 1] = id;
        if (r.colunaPeriodo > 0) v[r.colunaPeriodo - 1] = chave;
        return id;
    };
    a.atualiza = [r](LinhaRegistro& l) {
        T t = r.linha.Le(l.valores);
        const QVector<QVariant> antes = r.linha.Celulas(t);
        r.atualiza(t);
        DevolveDoArmazem(l.valores, antes, r.linha.Celulas(t));
    };
    a.exclui = [r](const LinhaRegistro& l) {
        if (r.excluiLinha) return r.excluiLinha(r.linha.Le(l.valores));
        r.exclui(l.seq);
        return QString();
    };
    return a;
}

// The rows in edit of these grids written in this order, each with its check;
// false at the first refused (it stays in edit, with its notice).
inline bool GravaEmEdicao(std::initializer_list<GradeRegistro*> grades)
{
    for (GradeRegistro* g : grades)
        if (g->emEdicao() && !g->atualiza()) return false;
    return true;
}

// feito runs after each row the grid writes or deletes: the window's stored rows
// are then its own, not an import's.
template <typename F> void AoGravar(GradeRegistro& g, QObject* contexto, F feito)
{
    QObject::connect(&g, &Grade::inclusao, contexto,
                     [feito](const BufferLinha&, bool&) { feito(); });
    QObject::connect(&g, &Grade::atualizacao, contexto,
                     [feito](int, const BufferLinha&, bool&) { feito(); });
    QObject::connect(&g, &Grade::exclusao, contexto, [feito](int, bool&) { feito(); });
}

// Date columns kept as texts (a register that has always stored its dates so):
// a text that is no date, or a date before 1900, is refused with the notice a
// date cell gives, and the cell takes back what it held (a date put in its place,
// today's, would pass every check unseen). A date cell proper does this itself.
inline void DatasEmTexto(Grade& g, std::initializer_list<int> colunas)
{
    const QList<int> datas(colunas);
    QObject::connect(&g, &Grade::antesAtualizarCelula, &g,
                     [&g, datas](int coluna, const QVariant&, bool& cancelar) {
                         if (!datas.contains(coluna)) return;
                         const QString t = g.texto(coluna).trimmed();
                         if (t.isEmpty()) return;
                         const std::optional<QDate> d = LeData(t);
                         QString aviso;
                         if (!d)
                             aviso = QStringLiteral("Data Inválida.");
                         else if (*d < QDate(1900, 1, 1))
                             aviso = QStringLiteral("A Data não pode ser Antes de 1900.");
                         if (aviso.isEmpty()) return;
                         cancelar = true;
                         // Said once the editor has gone, as the grid says its own refusals.
                         QMetaObject::invokeMethod(
                             &g, [aviso] { MostraMensagem(aviso); }, Qt::QueuedConnection);
                     });
}

// The row that tells the grey rows of earlier bimesters from the bimester's own:
// the box that lists the earlier ones, then a sample of each colour with its text.
inline QHBoxLayout* Legenda(QWidget* pai, QCheckBox* anteriores,
                            std::initializer_list<std::pair<QString, const char*>> cores)
{
    auto* legenda = new QHBoxLayout;
    legenda->addWidget(anteriores);
    legenda->addStretch(1);
    for (const auto& [cor, texto] : cores) {
        auto* amostra = new QLabel(pai);
        amostra->setFixedSize(16, 16);
        amostra->setStyleSheet(QStringLiteral("background:%1; border:1px solid gray;").arg(cor));
        legenda->addWidget(amostra);
        legenda->addWidget(new QLabel(QString::fromUtf8(texto), pai));
    }
    return legenda;
}

} // namespace GradesRegistros
