/*
 * Small helpers that build and adjust the grids, value lists and labels of the window's tabs, and
 * that show what the checks of the annex refuse. They keep no state: each works on the grid, view
 * or parent widget it is given. The checks decide and return a notice or a refusal; mostraAviso
 * and mostraRecusa only put it on the screen and act on the cell.
 */
#include "TelaAnexo14.h"

#include "annexes/annex14/SaldosAnexo14.h"
#include "platform/Mensagens.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QtMath>

namespace TelaAnexo14 {

QList<ItemLista> itens(const QList<Anexo14::Opcao>& opcoes, const QString& vazio)
{
    QList<ItemLista> l;
    for (const Anexo14::Opcao& o : opcoes)
        l.append({o.valor, o.texto});
    // The placeholder carries the value 0, and a list left without one stays empty. alinhaListas
    // skips a column whose list is empty, so the placeholder also decides the alignment.
    if (l.isEmpty() && !vazio.isEmpty()) l.append({QVariant(qint64(0)), vazio});
    return l;
}

// Run it once the columns have their lists. coluna gives a copy, so the change counts only after
// defineColuna puts it back.
void alinhaListas(Grade& g)
{
    for (int c = 1; c <= g.quantidadeColunas(); ++c) {
        ColunaGrade d = g.coluna(c);
        if (d.lista.isEmpty()) continue;
        d.alinhamento = Alinhamento::Esquerda;
        g.defineColuna(c, d);
    }
}

void alargaAosTitulos(QTableView& v)
{
    const QFontMetrics fm(v.horizontalHeader()->font());
    auto* g = qobject_cast<Grade*>(&v);
    for (int c = 0; c < v.model()->columnCount(); ++c) {
        // A width of 0 is also a way to hide a column, so it must not be widened.
        if (v.isColumnHidden(c) || v.columnWidth(c) <= 0) continue;
        const int minimo =
            fm.horizontalAdvance(v.model()->headerData(c, Qt::Horizontal).toString()) + 16;
        if (v.columnWidth(c) >= minimo) continue;
        // A Grade counts columns from 1 and takes widths in 1440ths of an inch, a plain view
        // counts from 0 and takes pixels. A caption of 80 pixels needs 96 with the margin, which
        // at 96 dpi is 1440; rounding up keeps the result from falling below the caption.
        if (g)
            g->defineLargura(c + 1, qCeil(minimo * 1440.0 / v.logicalDpiX()));
        else
            v.setColumnWidth(c, minimo);
    }
}

ColunaGrade coluna(const char* titulo, int largura, int tamanho, TipoValor tipo)
{
    ColunaGrade c;
    c.titulo = QString::fromUtf8(titulo);
    c.largura = largura;
    c.tamanhoMaximo = tamanho;
    c.tipo = tipo;
    return c;
}

ColunaGrade oculta(const char* titulo, TipoValor tipo)
{
    ColunaGrade c = coluna(titulo, 500, 0, tipo);
    c.visivel = false;
    c.editavel = false;
    return c;
}

QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    // A strip's texts are read whole: the layout never narrows one below its text.
    l->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    return l;
}

// The object names are how the labels are found again, ConfiguraAbasEmpresa being one place that
// does so. With base 4 the strip uses Label19_4 to Label19_7, Label18_4 and Label18_5; there the
// caption of the institutional class is _7 and its value _6. Bases must lie far enough apart for
// the names not to meet.
QList<QWidget*> faixaEmpenho(QWidget* pai, int aba, int base)
{
    return {rotulo(pai, QStringLiteral("Label19_%1").arg(base), QStringLiteral("Proc. Despesa:")),
            rotulo(pai, QStringLiteral("Label19_%1").arg(base + 1), QStringLiteral("-")),
            rotulo(pai, QStringLiteral("Label18_%1").arg(base), QStringLiteral("Empenho:")),
            rotulo(pai, QStringLiteral("Label18_%1").arg(base + 1), QStringLiteral("-")),
            rotulo(pai, QStringLiteral("Label19_%1").arg(base + 3),
                   QStringLiteral("Class. Institucional:")),
            rotulo(pai, QStringLiteral("Label19_%1").arg(base + 2), QStringLiteral("-")),
            rotulo(pai, QStringLiteral("Qtd_%1").arg(aba), QStringLiteral("0")),
            rotulo(pai, QStringLiteral("Total_%1").arg(aba), QStringLiteral("0,00"))};
}

QString pessoaTexto(const Pessoas::PessoaEscolhida& p)
{
    return p.nome + QStringLiteral(" (") + p.documento + QStringLiteral(")");
}

// Type "0" is the natural person; for another type the box is shown here, so the caller has only
// to drop the choice.
bool pessoaFisica(const Pessoas::PessoaEscolhida& p)
{
    if (p.tipo == QLatin1String("0")) return true;
    MsgBox(QStringLiteral("Ordenador de despesa deve ser uma pessoa física"), Botoes::Ok,
           Icone::Exclamacao, QStringLiteral("Alerta de Sistema"));
    return false;
}

void mostraAviso(Grade& g, int coluna, const Anexo14::AvisoCelula& a, bool* cancelar)
{
    using Anexo14::AvisoCelula;
    // An accepted cell leaves cancelar as the caller set it.
    if (!a.recusado()) return;
    MostraMensagem(a.texto);
    switch (a.celula) {
    case AvisoCelula::Celula::Esvazia:
        g.defineValor(coluna, QVariant());
        break;
    case AvisoCelula::Celula::Zera:
        g.defineValor(coluna, QVariant::fromValue(Moeda()));
        break;
    case AvisoCelula::Celula::Volta:
    case AvisoCelula::Celula::Fica:
        break;
    }
    // Volta and Fica both leave the cell untouched here and differ in this flag alone: Volta
    // cancels the edit, Fica lets the typed value stand.
    if (cancelar) *cancelar = a.celula != AvisoCelula::Celula::Fica;
    g.setFocus();
}

void mostraRecusa(const Anexo14::Recusa& r)
{
    if (r.aviso)
        MsgBox(r.texto, Botoes::Ok, Icone::Exclamacao);
    else
        MostraMensagem(r.texto);
}

Anexo14::Cadeia CadeiaDe(const Sessao& sessao)
{
    return Anexo14::Cadeia(sessao, FalhaComCaixa());
}

Moeda SaldoAPagar(const Banco& banco, const QString& idEmpenho)
{
    try {
        return RetornaSaldoAPagarEmpenho(banco, idEmpenho);
    } catch (const std::exception&) {
        MostraErro(QStringLiteral("Erro ao Tentar Obter Saldo."));
        return Moeda();
    }
}

} // namespace TelaAnexo14
