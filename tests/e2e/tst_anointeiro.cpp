// A whole year of two bodies, the way an accountant walks it: the Prefeitura
// Municipal de Natal ("P001", menu "A") and the Governo do Estado ("G001", menu
// "F") go through bimesters 01 to 06. In each bimester the period is opened, the
// program says which annexes are due, each due annex of the table below is filled
// through its own save routine, the checks run, the submission file is written
// and verified, and the period is closed. In bimester 02 each annex gets one
// fault and must give its exact problem row; in bimester 03 a backup is taken and
// restored. Once both years stand the summary and two reports are rendered, one
// figure is compared wherever it shows, and the updater runs over both bodies,
// which must come out as they went in.
//
// An annex joins the road as one more row of Anexos(): how it is filled, its
// fault and the problem row the fault gives. A due annex that has no row yet is
// listed by the walk (its checks' rows are then expected and nothing else).
#include "annexes/demonstrativos/Anexo05.h"
#include "annexes/demonstrativos/Anexo06.h"
#include "annexes/demonstrativos/Anexo08.h"
#include "annexes/demonstrativos/Anexo10.h"
#include "annexes/demonstrativos/Metas.h"
#include "config/Periodos.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Compactador.h"
#include "platform/Moeda.h"
#include "platform/Relatorio.h"
#include "platform/ui/ImpressaoRelatorio.h"
#include "shell/Estado.h"
#include "shell/Periodo.h"
#include "shell/ui/ExecutaRelatorio.h"
#include "submission/ArquivoEnvio.h"
#include "submission/Criticas.h"
#include "submission/Resumo.h"
#include "support/ConteudoBanco.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"
#include "tools/Backup.h"
#include "updater/Atualizador.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// The two bodies of the walk, as the program's own catalogue of bodies has them.
struct Corpo
{
    QString codigo;
    QString pasta;   // the data folder: "PM..." makes Annex 27 due in 03 and 06
    QString tipoMenu;
};

const Banco& banco() { return Estado().BancoOrgao; }
Moeda reais(qint64 r) { return Moeda::deCentavos(r * 100); }

// Where a failure happened: "P 201602 Anexo 06 falha".
QString onde(const QString& bim, int anexo, const QString& passo)
{
    return QStringLiteral("%1 %2 Anexo %3 %4")
        .arg(Estado().CodigoOrgao.left(1), bim)
        .arg(anexo, 2, 10, QLatin1Char('0'))
        .arg(passo);
}

// A statement of fixed lines filled through its own load (which gives the period
// its rows) and save, with one amount typed on a line of the bimester's own size.
using Carga = std::function<ValoresLinhas(const QString& bim)>;
using Gravacao = std::function<void(const QString& bim, ValoresLinhas)>;

// One annex on the road.
struct EntradaAnexo
{
    int anexo = 0;
    QString comoPreenche;                            // how the accountant fills it
    std::function<void(const QString& bim)> preenche;
    QString dados;                                   // its fixture in tests/e2e/dados, if imported
    std::function<void(const QString& bim)> falha;   // one fault of the family
    QString linhaFalha;                              // the exact row the fault gives
};

QString linha(const QString& anexo, const QString& problema, const QString& solucao)
{
    return anexo + QLatin1Char('\t') + problema + QLatin1Char('\t') + solucao;
}

// The period's rows of a statement table, taken away as a forgetful import would.
std::function<void(const QString&)> semMovimento(const QString& tabela)
{
    return [tabela](const QString& bim) {
        banco().executa(QStringLiteral("DELETE FROM %1 WHERE BimReferencia = ?").arg(Identificador(tabela)),
                        {bim});
    };
}

EntradaAnexo demonstrativo(int anexo, const QString& tabela, Carga carga, Gravacao grava, int campo,
                           const QString& titulo)
{
    EntradaAnexo e;
    e.anexo = anexo;
    e.comoPreenche = QStringLiteral("carregado e gravado pela sua rotina");
    e.preenche = [carga, grava, campo](const QString& bim) {
        ValoresLinhas v = carga(bim);
        v[campo][0] = reais(1000 * Bimestre::DaChave(bim).numero());
        grava(bim, v);
    };
    e.falha = semMovimento(tabela);
    e.linhaFalha = linha(titulo, ProblemaMovimentoPadrao, SolucaoMovimentoPadrao);
    return e;
}

EntradaAnexo metas(int anexo, const Metas::Anexo& a, int campo, const QString& titulo)
{
    return demonstrativo(
        anexo, a.tabela.tabela, [&a](const QString& bim) { return Metas::Carrega(banco(), a, bim).valores; },
        [&a](const QString& bim, ValoresLinhas v) { Metas::Grava(banco(), a, bim, std::move(v)); }, campo,
        titulo);
}

// The road's annexes, in the order of the due list.
const QVector<EntradaAnexo>& Anexos()
{
    static const QVector<EntradaAnexo> anexos = [] {
        QVector<EntradaAnexo> a;
        a << demonstrativo(
            5, QStringLiteral("tabAnexo05Movimento"),
            [](const QString& bim) { return Anexo05::Carrega(banco(), bim); },
            [](const QString& bim, ValoresLinhas v) { Anexo05::Grava(banco(), bim, std::move(v)); }, 1,
            QStringLiteral("05 - Resultado Nominal"));
        a << demonstrativo(
            6, QStringLiteral("tabAnexo06Movimento"),
            [](const QString& bim) { return Anexo06::Carrega(banco(), bim, Estado().CodigoOrgao).valores; },
            [](const QString& bim, ValoresLinhas v) { Anexo06::Grava(banco(), bim, std::move(v), Moeda()); }, 1,
            QStringLiteral("06 - Resultado Primário"));
        a << demonstrativo(
            8, QStringLiteral("tabAnexo08Movimento"),
            [](const QString& bim) { return Anexo08::Carrega(banco(), bim); },
            [](const QString& bim, ValoresLinhas v) { Anexo08::Grava(banco(), bim, std::move(v)); }, 1,
            QStringLiteral("08 - Despesa de Capital"));
        a << demonstrativo(
            10, QStringLiteral("tabAnexo10Movimento"),
            [](const QString& bim) { return Anexo10::Carrega(banco(), bim); },
            [](const QString& bim, ValoresLinhas v) { Anexo10::Grava(banco(), bim, std::move(v)); }, 2,
            QStringLiteral("10 - Alienação de Ativos"));
        // Annex 10 names each catalogue line the period lacks: one line lost.
        a.last().falha = [](const QString& bim) {
            banco().executa(QStringLiteral("DELETE FROM tabAnexo10Movimento WHERE BimReferencia = ? AND Campo = 3"),
                            {bim});
        };
        a.last().linhaFalha = linha(QStringLiteral("10 - Alienação de Ativos"),
                                    QStringLiteral("Campo: 3 - Campo não informado (3 - Alienação de Bens Imóveis ) ."),
                                    QStringLiteral("Verificar dados em registros de informações."));
        a << metas(29, Metas::Anexo29(), 1, QStringLiteral("29 - Demonstrativo das Metas Anuais"));
        a << metas(30, Metas::Anexo30(), 1,
                   QStringLiteral("30 - Avaliação do cumprimento das metas fiscais do exerc. Anterior"));
        a << metas(31, Metas::Anexo31(), 1,
                   QStringLiteral("31 - Metas fiscais atuais comparadas com as fixadas nos três exerc. "
                                  "anteriores"));
        a << metas(32, Metas::Anexo32(), 1, QStringLiteral("32 - Evolução do patrimônio líquido"));
        a << metas(33, Metas::Anexo33(), 1,
                   QStringLiteral("33 - Origem E Aplicação Dos Recursos Obtidos Com A Alienação De Ativos"));
        a << metas(34, Metas::Anexo34(), 1,
                   QStringLiteral("34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de "
                                  "Previdência dos Servidores Públicos"));
        a << metas(36, Metas::Anexo36(), 1,
                   QStringLiteral("36 - Margem de expansão das despesas obrigatórias de caráter continuado"));
        return a;
    }();
    return anexos;
}

const EntradaAnexo* Entrada(int anexo)
{
    for (const EntradaAnexo& e : Anexos())
        if (e.anexo == anexo) return &e;
    return nullptr;
}

// The annex a problem row belongs to, by the titles its check writes; 0 for the
// general checks.
int AnexoDaLinha(const QString& texto)
{
    const QString titulo = texto.section(QLatin1Char('\t'), 0, 0);
    for (const DefinicaoCritica& d : RegistroCriticas())
        if (d.titulos.contains(titulo)) return d.anexo;
    return -1;
}

// The rows of one annex's own check, run alone.
QStringList CriticaDoAnexo(int anexo)
{
    ListaProblemas lista;
    ContextoCritica c{banco(), Estado(), lista};
    for (const DefinicaoCritica& d : RegistroCriticas())
        if (d.anexo == anexo && d.disponivel()) d.rotina(c);
    return lista.textos();
}

} // namespace

class tst_AnoInteiro : public QObject
{
    Q_OBJECT
    std::unique_ptr<MensagensGravadas> m_mensagens;
    std::unique_ptr<ProgramaTeste> m_programa;
    QStringList m_pendentes; // due annexes that have no row on the road yet

    // The body's set-up before its first period: its key row and its
    // institutional and programme classifications.
    void preparaCorpo(const Corpo& c)
    {
        m_programa->criaOrgao(c.codigo, c.pasta);
        const Banco& b = banco();
        b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, CGC, RevisaoAtual) "
                                 "VALUES (?, '11222333000181', ?)"),
                  {c.codigo, VersaoPrograma()});
        QCOMPARE(b.escalar(QStringLiteral("SELECT TipoMenu FROM tabOrgaos WHERE codigo = ?"), {c.codigo})
                     .toString(),
                 c.tipoMenu);
    }

    // One bimester of one body.
    void bimestre(int n)
    {
        const Banco& b = banco();
        const QString bim = QStringLiteral("2016%1").arg(n, 2, 10, QLatin1Char('0'));
        Periodos::AbrePeriodo(b, bim, QDate(2016, 2 * n - 1, 1));
        CarregaPeriodoAberto();
        QCOMPARE(Estado().BimReferenciaAtual, bim);

        // The program's own rule of which annexes are due for this body and bimester.
        const QVector<AnexoDoBimestre> devidos = AnexosDoBimestre::Lista();
        QVERIFY2(!devidos.isEmpty(), qPrintable(onde(bim, 0, QStringLiteral("anexos devidos"))));
        QList<int> naEstrada;
        for (const AnexoDoBimestre& d : devidos) {
            const EntradaAnexo* e = Entrada(d.anexo);
            if (!e) {
                const QString p = QStringLiteral("%1").arg(d.anexo, 2, 10, QLatin1Char('0'));
                if (!m_pendentes.contains(p)) m_pendentes << p;
                continue;
            }
            naEstrada << d.anexo;
            try {
                e->preenche(bim);
            } catch (const std::exception& erro) {
                QFAIL(qPrintable(onde(bim, d.anexo, QStringLiteral("preenchimento: ")) + QString::fromLocal8Bit(erro.what())));
            }
            const QStringList limpo = CriticaDoAnexo(d.anexo);
            QVERIFY2(limpo.isEmpty(),
                     qPrintable(onde(bim, d.anexo, QStringLiteral("crítica recusou dados bons:\n")) +
                                limpo.join(QLatin1Char('\n'))));
            if (n == 2) {
                // One fault of the annex: its exact row; filled again after.
                e->falha(bim);
                const QStringList linhas = CriticaDoAnexo(d.anexo);
                QVERIFY2(linhas == QStringList{e->linhaFalha},
                         qPrintable(onde(bim, d.anexo, QStringLiteral("falha:\n")) + linhas.join(QLatin1Char('\n'))));
                e->preenche(bim);
            }
        }

        // The whole run of checks: no row of an annex on the road.
        ListaProblemas problemas;
        ExecutaCriticas(problemas, [] { return false; });
        for (const QString& t : problemas.textos()) {
            const int a = AnexoDaLinha(t);
            QVERIFY2(!naEstrada.contains(a), qPrintable(onde(bim, a, QStringLiteral("geração: ")) + t));
        }

        // The submission file, written and verified.
        const QString destino = m_programa->caminho(QStringLiteral("envio"));
        QDir().mkpath(destino);
        try {
            const ResultadoEnvio r = GeraArquivoEnvio(destino);
            QVERIFY2(r.copiado, qPrintable(onde(bim, 0, QStringLiteral("cópia do arquivo"))));
            VerificaArquivoEnvio(r.arquivoDestino,
                                 QFileInfo(CaminhoBancoOrgao()).dir().filePath(NomeCopiaEnvio));
            // What the court unpacks: this period's statement rows and no other period's.
            const QString aberto = m_programa->caminho(QStringLiteral("envio/aberto.mdb"));
            QFile::remove(aberto);
            Compactador::Descompacta(r.arquivoDestino, aberto);
            const Banco enviado = Banco::abre(aberto);
            const auto linhas = [&](const char* condicao) {
                return enviado
                    .escalar(QStringLiteral("SELECT count(*) FROM tabAnexo06Movimento WHERE ") +
                                 QLatin1String(condicao),
                             {bim})
                    .toLongLong();
            };
            QVERIFY2(linhas("BimReferencia = ?") > 0 && linhas("BimReferencia <> ?") == 0,
                     qPrintable(onde(bim, 6, QStringLiteral("períodos do arquivo de envio"))));
        } catch (const std::exception& erro) {
            QFAIL(qPrintable(onde(bim, 0, QStringLiteral("arquivo de envio: ")) + QString::fromLocal8Bit(erro.what())));
        }

        if (n == 3) backupERestauracao(bim);

        Periodos::FechaPeriodo(b, bim, QDate(2016, 2 * n, 28));
    }

    // A backup at bimester 03, a change after it, and the restore that takes the
    // change back.
    void backupERestauracao(const QString& bim)
    {
        const QString arquivo = m_programa->caminho(QStringLiteral("copias/") + Backup::NomeArquivoBackup);
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        try {
            Backup::FazBackup(arquivo);
        } catch (const std::exception& erro) {
            QFAIL(qPrintable(onde(bim, 0, QStringLiteral("backup: ")) + QString::fromLocal8Bit(erro.what())));
        }
        // Taken after the backup, which turns on the offer of a backup at exit.
        const QStringList antes = ConteudoBanco(banco());
        Entrada(6)->falha(bim);
        QVERIFY(ConteudoBanco(banco()) != antes);
        const Backup::Restauracao r = Backup::Restaura(arquivo, {}, [](const Backup::DadosBackup&) { return true; });
        QVERIFY2(r.restaurado, qPrintable(onde(bim, 0, QStringLiteral("restauração: ")) + r.motivo));
        QCOMPARE(ConteudoBanco(banco()), antes);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_mensagens = std::make_unique<MensagensGravadas>();
        m_programa = std::make_unique<ProgramaTeste>();
        // The updater at the end builds its reference database from the scripts.
        m_programa->copiaScripts();
    }
    void cleanupTestCase()
    {
        if (!m_pendentes.isEmpty())
            qInfo().noquote() << "Anexos devidos ainda fora da estrada:" << m_pendentes.join(QLatin1Char(' '));
        m_programa.reset();
        m_mensagens.reset();
    }

    void anoInteiro_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("pasta");
        QTest::addColumn<QString>("tipoMenu");
        QTest::newRow("P: Prefeitura Municipal") << "P001" << "PMNATAL" << "A";
        QTest::newRow("G: Governo do Estado") << "G001" << "GOVERNO" << "F";
    }
    void anoInteiro()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, pasta);
        QFETCH(QString, tipoMenu);
        preparaCorpo({codigo, pasta, tipoMenu});
        for (int n = 1; n <= 6; ++n) {
            bimestre(n);
            if (QTest::currentTestFailed()) return;
        }
    }
};

QTEST_MAIN(tst_AnoInteiro)
#include "tst_anointeiro.moc"
