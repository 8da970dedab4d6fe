#pragma once

#include "annexes/frames/Formulas.h"
#include "platform/Banco.h"
#include "platform/ui/Janelas.h"
#include "shell/Estado.h"
#include "support/JanelaTeste.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QStringList>
#include <QTest>
#include <memory>

// Shared by the statement tests: values written as "campo=v/v/v;..." and the
// boxes of a window found by name.
namespace Demonstrativo {

// Each value is a count of the given unit (1: centavos, 100: reais).
inline ValoresLinhas linhas(const QString& texto, qint64 unidade)
{
    ValoresLinhas v;
    for (const QString& parte : texto.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList cv = parte.split(QLatin1Char('='));
        QVector<Moeda> col;
        for (const QString& x : cv[1].split(QLatin1Char('/')))
            col << Moeda::deCentavos(x.toLongLong() * unidade);
        v.insert(cv[0].toInt(), col);
    }
    return v;
}

// The lines named in the pattern ("2;6" or "2=...;6=..."), written back the same way.
inline QString mostra(const ValoresLinhas& v, const QString& molde, int colunas, qint64 unidade)
{
    QStringList r;
    for (const QString& parte : molde.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int campo = parte.section(QLatin1Char('='), 0, 0).toInt();
        QStringList col;
        for (int i = 0; i < colunas; ++i)
            col << QString::number(ValorLinha(v, campo, i).centavos() / unidade);
        r << QStringLiteral("%1=%2").arg(campo).arg(col.join(QLatin1Char('/')));
    }
    return r.join(QLatin1Char(';'));
}

inline QLineEdit* caixa(QWidget& j, const char* nome)
{
    return j.findChild<QLineEdit*>(QString::fromLatin1(nome));
}

inline QString texto(QWidget& j, const char* nome)
{
    if (QLineEdit* e = caixa(j, nome)) return e->text();
    QLabel* l = j.findChild<QLabel*>(QString::fromLatin1(nome));
    return l ? l->text() : QStringLiteral("<sem %1>").arg(QLatin1String(nome));
}

// Types into the box as a user would and leaves it with Enter.
inline void digita(QWidget& j, const char* nome, const char* valor)
{
    QLineEdit* e = caixa(j, nome);
    QVERIFY2(e && e->isEnabled(), nome);
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(valor));
    QTest::keyClick(e, Qt::Key_Return);
}

// The window, built for the open period and shown.
template <typename J> std::unique_ptr<J> abre()
{
    auto j = JanelaTeste::nova<J>();
    j->show();
    return j;
}

// The size the window takes when the main window's area holds it, as the menu
// opens it; the area is large enough not to bound it.
inline QSize tamanhoNaAreaMdi(QWidget* janela)
{
    QMdiArea area;
    area.resize(2000, 1400);
    area.show();
    Janelas::DefineAreaMdi(&area);
    QWidget* mostrada = Janelas::ExibeFilha(janela);
    const QSize tamanho = mostrada->size();
    Janelas::DefineAreaMdi(nullptr);
    return tamanho;
}

// An Annex 01 revenue line of the period (amounts as bound values).
inline void insereReceita(const QString& bim, const char* codigo, const QVariant& atualizado,
                          const QVariant& realizado)
{
    Estado().BancoOrgao.executa(
        QStringLiteral("INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, "
                       "ValorPrevistoAtualizado, ValorRealizadoExercicio) VALUES (?, ?, ?, ?)"),
        {bim, QString::fromLatin1(codigo), atualizado, realizado});
}

} // namespace Demonstrativo
