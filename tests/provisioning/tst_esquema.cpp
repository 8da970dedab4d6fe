// The body database that the program's own creation builds from the script
// folders holds every table, view, column and index of the inventory, and the
// reference rows it lists.
#include "platform/Mensagens.h"
#include "provisioning/Orgaos.h"
#include "shell/Estado.h"
#include "shell/Sessao.h"
#include "shell/Usuarios.h"
#include "support/CaminhosTeste.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QDir>
#include <QtTest>

namespace {

// One inventory line cut into words: "tabela X a b" gives tipo "tabela", nome "X" and resto {"a",
// "b"}. The meaning of resto depends on tipo: column names for a table or view, a minimum count
// for "linhas".
struct Linha
{
    QString tipo, nome, origem;
    QStringList resto;
};

QList<Linha> leInventario()
{
    QList<Linha> r;
    const QDir d(CaminhosTeste::Fonte(QStringLiteral("tests/provisioning/inventario")));
    for (const QString& arq : d.entryList({QStringLiteral("*.inv")}, QDir::Files, QDir::Name)) {
        QFile f(d.filePath(arq));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        // Counts blank and comment lines too, so origem, such as "x.inv:12", gives the line number
        // an editor shows.
        int n = 0;
        while (!f.atEnd()) {
            ++n;
            const QString t = QString::fromUtf8(f.readLine()).trimmed();
            if (t.isEmpty() || t.startsWith('#')) continue;
            QStringList p = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            Linha l;
            // t is trimmed and not empty here, so there is at least one word to take. A missing
            // name is left empty.
            l.tipo = p.takeFirst();
            l.nome = p.isEmpty() ? QString() : p.takeFirst();
            l.resto = p;
            l.origem = QStringLiteral("%1:%2").arg(arq).arg(n);
            r << l;
        }
    }
    return r;
}

} // namespace

class TstEsquema : public QObject
{
    Q_OBJECT
    ProgramaTeste* m_p = nullptr;
    // Lives as long as the whole class, so its list of boxes grows across the tests. A later test
    // has to compare counts, not expect an empty list.
    MensagensGravadas* m_m = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        // Made before the program, so that boxes raised while the body is created are already
        // recorded for criacaoSemErros.
        m_m = new MensagensGravadas;
        m_p = new ProgramaTeste;
        m_p->criaOrgaoDosScripts();
    }
    void cleanupTestCase()
    {
        delete m_p;
        delete m_m;
    }

    // Qt Test calls the slots in declaration order, so this one sees the boxes of the creation in
    // initTestCase before other tests can add theirs.
    void criacaoSemErros()
    {
        QVERIFY2(m_m->caixas.isEmpty(), qPrintable(m_m->textos().join(QStringLiteral("\n---\n"))));
    }

    void inventario_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("resto");
        // The row name starts with file and line, so a failure points at the inventory entry, and
        // the same table listed twice still gives two distinct names.
        for (const Linha& l : leInventario())
            QTest::newRow(
                qPrintable(l.origem + QLatin1Char(' ') + l.tipo + QLatin1Char(' ') + l.nome))
                << l.tipo << l.nome << l.resto;
    }
    void inventario()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, nome);
        QFETCH(QStringList, resto);
        const Banco& b = Estado().BancoOrgao;
        // SQLite accepts a view whose tables or columns do not exist and reports it when the view
        // is queried. That is why a view is also selected from below, while a table is checked by
        // name and columns alone.
        if (tipo == QLatin1String("tabela") || tipo == QLatin1String("visao")) {
            const QString sqlTipo =
                tipo == QLatin1String("tabela") ? QStringLiteral("table") : QStringLiteral("view");
            // SQLite treats object names as equal whatever their ASCII case, hence NOCASE here and
            // the lowered column names below. Columns beyond those listed do not fail the row.
            const int existe = b.escalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE "
                                                        "type = ? AND name = ? COLLATE NOCASE"),
                                         {sqlTipo, nome})
                                   .toInt();
            QVERIFY2(existe == 1, qPrintable(nome + QStringLiteral(" não existe")));
            QStringList colunas;
            for (const QString& c : b.colunas(nome))
                colunas << c.toLower();
            for (const QString& c : resto)
                QVERIFY2(colunas.contains(c.toLower()),
                         qPrintable(nome + QStringLiteral(" sem a coluna ") + c));
            // A view must also run.
            if (tipo == QLatin1String("visao"))
                b.consulta(QStringLiteral("SELECT * FROM [") + nome + QStringLiteral("] LIMIT 1"));
        } else if (tipo == QLatin1String("indice")) {
            const int existe =
                b.escalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE "
                                         "type = 'index' AND name = ? COLLATE NOCASE"),
                          {nome})
                    .toInt();
            QVERIFY2(existe == 1, qPrintable(nome + QStringLiteral(" não existe")));
        } else if (tipo == QLatin1String("linhas")) {
            // The count is a minimum: "linhas X 5" passes with 5 rows or more. Without a number,
            // resto.value(0) is an empty text that converts to 0. A table name cannot be a bound
            // parameter, so it goes into the text through Identificador.
            const qint64 n = b.escalar(QStringLiteral("SELECT count(*) FROM [") +
                                       Identificador(nome) + QStringLiteral("]"))
                                 .toLongLong();
            QVERIFY2(n >= resto.value(0).toLongLong(),
                     qPrintable(QStringLiteral("%1 tem %2 linhas").arg(nome).arg(n)));
        } else {
            // A mistyped tipo must fail, or its line would pass without checking anything.
            QFAIL(qPrintable(QStringLiteral("tipo desconhecido: ") + tipo));
        }
    }

    // Every Create file is logged, and a second recreation of missing tables
    // on the complete database changes nothing.
    void criaTabelasFaltantesNaoMudaNada()
    {
        const Banco& b = Estado().BancoOrgao;
        // Snapshot of the schema text of each object plus the row count of each table. The fixed
        // order lets two snapshots be compared as lists; a changed row that keeps the count does
        // not show.
        auto retrato = [&] {
            QStringList r;
            Consulta c = b.consulta(
                QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name"));
            for (; !c.eof(); c.proximo())
                r << c.texto(0) + c.texto(1) + c.texto(2);
            for (const QString& t : b.tabelas())
                r << t + QString::number(b.escalar(QStringLiteral("SELECT count(*) FROM [") + t +
                                                   QStringLiteral("]"))
                                             .toLongLong());
            return r;
        };
        const QStringList antes = retrato();
        const int caixas = int(m_m->caixas.size());
        const QString pasta = m_p->caminho(QStringLiteral("ScriptSQL/CreateTable"));
        for (const QString& arq : QDir(pasta).entryList(QDir::Files, QDir::Name)) {
            // Files for which NomeVisao gives a name are left out; the call below is for tables.
            if (!Orgaos::NomeVisao(arq).isEmpty()) continue;
            // mid(6) drops the six letters of "Create", so "CreateAbc.sql" is passed as "Abc".
            Orgaos::CriaTabelasFaltantes(SessaoAtual().banco, pasta,
                                         arq.mid(6).remove(QStringLiteral(".sql")),
                                         CaixasCriacaoTeste());
        }
        QCOMPARE(int(m_m->caixas.size()), caixas);
        QCOMPARE(retrato(), antes);
    }
};

VADU_TESTE_NUCLEO(TstEsquema)
#include "tst_esquema.moc"
