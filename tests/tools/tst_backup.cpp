#include "platform/Arquivos.h"
#include "platform/Compactador.h"
#include "platform/ui/Janelas.h"
#include "shell/Estado.h"
#include "shell/Inicializacao.h"
#include "support/CaminhosTeste.h"
#include "support/ConteudoBanco.h"
#include "support/Executor.h"
#include "support/GzipDoSistema.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"
#include "tools/Backup.h"
#include "tools/ui/JanelasBackup.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray bytes(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void grava(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(conteudo);
}

} // namespace

class TstBackup : public QObject
{
    Q_OBJECT

    ProgramaTeste* m_p = nullptr;
    QTemporaryDir m_fora;

    QString vivo() const { return CaminhoBancoOrgao(); }
    QString fora(const QString& nome) const { return m_fora.filePath(nome); }

    // A packed copy of the live database after `altera` ran on the copy.
    QString backupAlterado(const QString& nome, const QString& altera)
    {
        const QString copia = fora(QStringLiteral("copia.mdb"));
        QFile::remove(copia);
        Estado().BancoOrgao.copiaCompactada(copia);
        {
            Banco b = Banco::abre(copia);
            if (!altera.isEmpty()) b.executa(altera);
            b.fecha();
        }
        QDir().mkpath(fora(nome.section(QLatin1Char('/'), 0, -2)));
        Compactador::Compacta(copia, fora(nome));
        return fora(nome);
    }

    // Chooses `arquivo` in the restore window, answering its question.
    static void restauraPelaJanela(const QString& arquivo, MensagensGravadas& m, Resposta resposta)
    {
        m.responde(resposta);
        InstalaSeletorBackup([&](QWidget*, DialogoBackup, const QString&, const QString&,
                                 const QString&) { return arquivo; });
        frmRestauracao janela;
        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdProcurar")),
                          Qt::LeftButton);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_p = new ProgramaTeste;
        m_p->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        // The restore compares what it brings back with what the scripts make.
        m_p->copiaScripts();
    }
    void cleanupTestCase() { delete m_p; }

    void init()
    {
        if (!Estado().BancoOrgao.aberto()) Inicializacao::AbreBancoOrgao();
        const Banco& b = Estado().BancoOrgao;
        b.executa(QStringLiteral("DELETE FROM tabChave"));
        b.executa(
            QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, backup) VALUES ('P001', 0)"));
        b.executa(QStringLiteral("DELETE FROM tabControleMovimento"));
        b.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) "
                                 "VALUES ('201601', 'FECHADO'), ('201602', 'ABERTO')"));
        InstalaSeletorBackup({});
        Janelas::InstalaExibidorModal({});
    }

    void backupRestauraLinhaALinha()
    {
        MensagensGravadas m;
        Estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO Pessoa (Nome) VALUES ('D''Ávila & Filhos')"));
        // The backup switches the exit question on before it copies.
        Estado().BancoOrgao.executa(QStringLiteral("UPDATE tabChave SET backup = 1"));
        const QString retrato = fora(QStringLiteral("retrato.mdb"));
        QFile::remove(retrato);
        Estado().BancoOrgao.copiaCompactada(retrato);

        const QString destino = fora(QStringLiteral("copias/") + Backup::NomeArquivoBackup);
        QDir().mkpath(fora(QStringLiteral("copias")));
        InstalaSeletorBackup([&](QWidget*, DialogoBackup tipo, const QString& titulo,
                                 const QString& inicial, const QString&) {
            return tipo == DialogoBackup::Salvar && titulo == QLatin1String("Local do Backup") &&
                           inicial.endsWith(Backup::NomeArquivoBackup)
                       ? destino
                       : QString();
        });
        frmBackup janela;
        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdLocal")),
                          Qt::LeftButton);
        QCOMPARE(m.textos(), QStringList{QStringLiteral("Backup Realizado com Sucesso!")});
        QVERIFY(janela.backupRealizado());
        QCOMPARE(janela.findChild<QLabel*>(QStringLiteral("lblStatus"))->text(),
                 QStringLiteral("Backup realizado com sucesso."));
        QVERIFY(QFile::exists(destino));
        QVERIFY(!QFile::exists(destino + QStringLiteral(".parcial")));
        QVERIFY(Compactador::Verifica(destino));

        // Changes after the backup go away with the restore.
        Estado().BancoOrgao.executa(QStringLiteral("DELETE FROM Pessoa"));
        m.limpa();
        InstalaSeletorBackup([&](QWidget*, DialogoBackup tipo, const QString& titulo,
                                 const QString&, const QString&) {
            return tipo == DialogoBackup::Abrir &&
                           titulo == QLatin1String("Procurando por Arquivo Compactado")
                       ? destino
                       : QString();
        });
        frmRestauracao restauracao;
        m.responde(Resposta::Sim);
        QTest::mouseClick(restauracao.findChild<QPushButton*>(QStringLiteral("cmdProcurar")),
                          Qt::LeftButton);
        QCOMPARE(m.textos().size(), 2);
        QCOMPARE(m.textos().last(), QStringLiteral("Banco de Dados restaurado com Sucesso !"));
        QVERIFY(Estado().BancoOrgao.aberto());
        QVERIFY(!QFile::exists(
            QDir(QFileInfo(vivo()).absolutePath()).filePath(QStringLiteral("VaduOri.mdb"))));
        Banco antes = Banco::abre(retrato);
        QStringList esperado = ConteudoBanco(antes);
        antes.fecha();
        QCOMPARE(ConteudoBanco(Estado().BancoOrgao), esperado);
    }

    void cancelaENomeErrado_data()
    {
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QStringList>("textos");
        const QStringList nome{
            QStringLiteral("Nome do Arquivo inválido.\rNão altere o nome do arquivo, "
                           "deixe-o como BackupVadu.lrf.")};
        QTest::newRow("cancelado") << QString() << QStringList();
        QTest::newRow("nome inicial") << QStringLiteral("BackupVadu.lrf") << QStringList();
        QTest::newRow("outra caixa") << QStringLiteral("/tmp/backupvadu.lrf") << nome;
        QTest::newRow("outro nome") << QStringLiteral("/tmp/copia.lrf") << nome;
        QTest::newRow("curto") << QStringLiteral("a.lrf") << nome;
    }
    void cancelaENomeErrado()
    {
        QFETCH(QString, caminho);
        QFETCH(QStringList, textos);
        MensagensGravadas m;
        InstalaSeletorBackup([&](QWidget*, DialogoBackup, const QString&, const QString&,
                                 const QString&) { return caminho; });
        frmBackup janela;
        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdLocal")),
                          Qt::LeftButton);
        QCOMPARE(m.textos(), textos);
        QVERIFY(!janela.backupRealizado());
        QCOMPARE(Estado().BancoOrgao.escalar(QStringLiteral("SELECT backup FROM tabChave")).toInt(),
                 0);
        QVERIFY(Estado().BancoOrgao.aberto());
    }

    void backupFalhaEDiz()
    {
        MensagensGravadas m;
        const QString destino = fora(QStringLiteral("nao/existe/") + Backup::NomeArquivoBackup);
        InstalaSeletorBackup([&](QWidget*, DialogoBackup, const QString&, const QString&,
                                 const QString&) { return destino; });
        frmBackup janela;
        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdLocal")),
                          Qt::LeftButton);
        QCOMPARE(m.caixas.size(), 1);
        QCOMPARE(m.ultima().icone, Icone::Critico);
        QVERIFY(m.ultima().texto.startsWith(
            QStringLiteral("Erro ao tentar fazer Backup do Banco de Dados.")));
        QVERIFY(!janela.backupRealizado());
        QCOMPARE(janela.findChild<QLabel*>(QStringLiteral("lblStatus"))->text(),
                 QStringLiteral("Problemas na Geração do Backup. Tente novamente."));
        QVERIFY(!QFile::exists(destino));
        QVERIFY(Estado().BancoOrgao.aberto());
    }

    // A backup whose Nth rename or delete fails, for every N: the earlier
    // backup stays as it was, or the new one is there whole; never neither.
    void backupFalhaEmCadaPasso()
    {
        const QString destino =
            backupAlterado(QStringLiteral("falha/") + Backup::NomeArquivoBackup,
                           QStringLiteral("INSERT INTO Pessoa (Nome) VALUES ('Só no anterior')"));
        const QByteArray anterior = bytes(destino);
        // What a backup cut off before leaves, so that its deletes are steps too.
        const auto sobras = [&] {
            grava(QDir(QFileInfo(vivo()).absolutePath()).filePath(QStringLiteral("VaduBackup.tmp")),
                  "x");
            grava(destino + QStringLiteral(".parcial"), "x");
        };
        sobras();
        grava(fora(QStringLiteral("falha/contagem")) + Backup::NomeArquivoBackup +
                  QStringLiteral(".parcial"),
              "x");
        int total = 0;
        Arquivos::InstalaObservadorPassos([&](const QString&) { return ++total > 0; });
        Backup::FazBackup(fora(QStringLiteral("falha/contagem")) + Backup::NomeArquivoBackup);
        Arquivos::InstalaObservadorPassos({});
        QVERIFY(total >= 4);
        int falhas = 0;
        for (int passo = 1; passo <= total; ++passo) {
            grava(destino, anterior);
            sobras();
            int n = 0;
            Arquivos::InstalaObservadorPassos([&](const QString&) { return ++n != passo; });
            bool falhou = false;
            try {
                Backup::FazBackup(destino);
            } catch (const Erro&) {
                falhou = true;
            }
            Arquivos::InstalaObservadorPassos({});
            QVERIFY(Estado().BancoOrgao.aberto());
            if (falhou) {
                ++falhas;
                QCOMPARE(bytes(destino), anterior);
            } else {
                QVERIFY(bytes(destino) != anterior);
                QVERIFY(Compactador::Verifica(destino));
            }
        }
        QVERIFY(falhas >= 3);
    }

    // A restore whose Nth rename or delete fails, for every N: the body's
    // database is open afterwards, the previous one after a failure, the
    // restored one after a success.
    void restauracaoFalhaEmCadaPasso()
    {
        const QString arquivo =
            backupAlterado(QStringLiteral("falharestauracao/") + Backup::NomeArquivoBackup,
                           QStringLiteral("INSERT INTO Pessoa (Nome) VALUES ('Só no backup')"));
        const auto restaura = [&] {
            return Backup::Restaura(arquivo, {}, [](const Backup::DadosBackup&) { return true; });
        };
        const auto noBackup = [] {
            return Estado()
                .BancoOrgao
                .escalar(QStringLiteral("SELECT count(*) FROM Pessoa WHERE Nome = 'Só no backup'"))
                .toInt();
        };
        int total = 0;
        Arquivos::InstalaObservadorPassos([&](const QString&) { return ++total > 0; });
        QVERIFY(restaura().restaurado);
        Arquivos::InstalaObservadorPassos({});
        QVERIFY(total >= 3);
        int falhas = 0;
        const QDir dados(QFileInfo(vivo()).absolutePath());
        // What a failed delete left (the next start settles the copy apart).
        const auto limpa = [&] {
            Estado().BancoOrgao.executa(
                QStringLiteral("DELETE FROM Pessoa WHERE Nome = 'Só no backup'"));
            for (const QString& f :
                 dados.entryList({QStringLiteral("VaduOri*"), QStringLiteral("*.tmp")}))
                QFile::remove(dados.filePath(f));
        };
        for (int passo = 1; passo <= total; ++passo) {
            limpa();
            int n = 0;
            Arquivos::InstalaObservadorPassos([&](const QString&) { return ++n != passo; });
            bool falhou = false;
            try {
                falhou = !restaura().restaurado;
            } catch (const Erro&) {
                falhou = true;
            }
            Arquivos::InstalaObservadorPassos({});
            QVERIFY(Estado().BancoOrgao.aberto());
            QCOMPARE(noBackup(), falhou ? 0 : 1);
            if (falhou) ++falhas;
        }
        QVERIFY(falhas >= 2);
        limpa();
    }

    void restauracaoRecusada_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("texto");
        QTest::newRow("lixo") << "lixo"
                              << "A restauração não foi realizada (O arquivo de backup está "
                                 "danificado ou incompleto:";
        QTest::newRow("truncado") << "truncado"
                                  << "A restauração não foi realizada (O arquivo de backup está "
                                     "danificado ou incompleto:";
        QTest::newRow("nome errado") << "nome"
                                     << "Arquivo Inválido.";
        QTest::newRow("ano anterior") << "2015" << Backup::TextoAnoAnterior();
        QTest::newRow("ano seguinte") << "2017"
                                      << "A restauração não foi realizada (O backup é do ano 2017";
        QTest::newRow("outro orgao") << "orgao"
                                     << "A restauração não foi realizada (O backup é do órgão "
                                        "P999, e não do órgão atual P001!!)";
        QTest::newRow("outro programa")
            << "programa"
            << "A restauração não foi realizada (O arquivo não contém um banco de dados do VADU.)";
        QTest::newRow("nao e banco")
            << "texto"
            << "A restauração não foi realizada (O arquivo não contém um banco de dados do VADU.)";
    }
    void restauracaoRecusada()
    {
        QFETCH(QString, caso);
        QFETCH(QString, texto);
        const QString nome = QStringLiteral("%1/").arg(caso) + Backup::NomeArquivoBackup;
        QString arquivo;
        if (caso == QLatin1String("lixo")) {
            QDir().mkpath(fora(caso));
            arquivo = fora(nome);
            grava(arquivo, QByteArray(5000, 'x'));
        } else if (caso == QLatin1String("truncado")) {
            arquivo = backupAlterado(nome, {});
            const QByteArray b = bytes(arquivo);
            grava(arquivo, b.left(b.size() * 2 / 3));
        } else if (caso == QLatin1String("nome")) {
            arquivo = backupAlterado(nome, {});
            arquivo = fora(QStringLiteral("nome/backupvadu.lrf"));
            QFile::rename(fora(nome), arquivo);
        } else if (caso == QLatin1String("2015") || caso == QLatin1String("2017")) {
            arquivo =
                backupAlterado(nome, QStringLiteral("UPDATE tabControleMovimento SET BimReferencia "
                                                    "= '%1' || substr(BimReferencia, 5)")
                                         .arg(caso));
        } else if (caso == QLatin1String("orgao")) {
            arquivo = backupAlterado(
                nome, QStringLiteral("UPDATE tabChave SET Codigo_tabOrgaos = 'P999'"));
        } else if (caso == QLatin1String("programa")) {
            arquivo = backupAlterado(nome, QStringLiteral("DROP TABLE tabControleMovimento"));
        } else {
            QDir().mkpath(fora(caso));
            const QString simples = fora(QStringLiteral("texto.txt"));
            grava(simples, QByteArray("isto não é um banco de dados\n").repeated(200));
            arquivo = fora(nome);
            Compactador::Compacta(simples, arquivo);
        }
        const QByteArray antes = bytes(vivo());
        MensagensGravadas m;
        InstalaSeletorBackup([&](QWidget*, DialogoBackup, const QString&, const QString&,
                                 const QString&) { return arquivo; });
        frmRestauracao janela;
        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdProcurar")),
                          Qt::LeftButton);
        QCOMPARE(m.caixas.size(), 1);
        QVERIFY2(m.ultima().texto.startsWith(texto), qPrintable(m.ultima().texto));
        QVERIFY(Estado().BancoOrgao.aberto());
        QCOMPARE(Estado()
                     .BancoOrgao.escalar(QStringLiteral("SELECT Codigo_tabOrgaos FROM tabChave"))
                     .toString(),
                 QStringLiteral("P001"));
        QCOMPARE(bytes(vivo()), antes);
        const QDir pasta(QFileInfo(vivo()).absolutePath());
        QVERIFY(!pasta.exists(QStringLiteral("VaduRestauracao.tmp")));
        QVERIFY(!pasta.exists(QStringLiteral("VaduOri.mdb")));
    }

    // Restore asks before anything is replaced, naming what the backup holds;
    // "Não" leaves the live database byte for byte.
    void restauracaoPerguntaAntes()
    {
        Estado().BancoOrgao.executa(QStringLiteral(
            "UPDATE tabOrgaos SET Descricao = 'PREFEITURA DE TESTE' WHERE codigo = 'P001'"));
        if (Estado()
                .BancoOrgao
                .escalar(QStringLiteral("SELECT count(*) FROM tabOrgaos WHERE codigo = 'P001'"))
                .toInt() == 0)
            Estado().BancoOrgao.executa(QStringLiteral("INSERT INTO tabOrgaos (codigo, Descricao) "
                                                       "VALUES ('P001', 'PREFEITURA DE TESTE')"));
        const QString arquivo =
            backupAlterado(QStringLiteral("pergunta/") + Backup::NomeArquivoBackup, {});
        const QDateTime quando(QDate(2016, 3, 14), QTime(9, 26));
        {
            QFile f(arquivo);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(quando, QFileDevice::FileModificationTime));
        }
        const QByteArray antes = bytes(vivo());
        MensagensGravadas m;
        restauraPelaJanela(arquivo, m, Resposta::Nao);
        QCOMPARE(m.caixas.size(), 1);
        const Caixa& c = m.caixas.first();
        QCOMPARE(c.icone, Icone::Pergunta);
        QCOMPARE(c.botoes, Botoes::SimNao);
        QCOMPARE(c.padrao, Resposta::Nao);
        for (const QString& parte :
             {QStringLiteral("P001 - PREFEITURA DE TESTE"), QStringLiteral("exercício 2016"),
              QStringLiteral("14/03/2016 09:26")})
            QVERIFY2(c.texto.contains(parte), qPrintable(c.texto));
        QVERIFY(Estado().BancoOrgao.aberto());
        QCOMPARE(bytes(vivo()), antes);
        QVERIFY(
            !QDir(QFileInfo(vivo()).absolutePath()).exists(QStringLiteral("VaduRestauracao.tmp")));
    }

    // What the restore brings back must be a body of this version: the
    // structure the scripts make, or an earlier version's that the updater
    // upgrades. Anything else is refused with its reason before the swap.
    void esquemaDoBackup_data()
    {
        QTest::addColumn<QString>("altera");
        QTest::addColumn<QString>("motivo"); // empty: restored
        QTest::newRow("só as três tabelas") << "SOMENTE3"
                                            << "falta a tabela";
        QTest::newRow("gatilho") << "CREATE TRIGGER limpa AFTER INSERT ON tabControleMovimento "
                                    "BEGIN DELETE FROM Pessoa; END"
                                 << "o gatilho limpa não é do VADU";
        QTest::newRow("tabela a mais") << "CREATE TABLE Estranha (x INTEGER)"
                                       << "a tabela Estranha não é do VADU";
        QTest::newRow("coluna a mais") << "ALTER TABLE Pessoa ADD COLUMN Estranha TEXT"
                                       << "a coluna estranha da tabela Pessoa não é do VADU";
        QTest::newRow("coluna a menos") << "ALTER TABLE tabMenu DROP COLUMN Bimestre"
                                        << "falta a coluna bimestre da tabela tabMenu";
        QTest::newRow("consulta a mais") << "CREATE VIEW viewEstranha AS SELECT 1"
                                         << "a consulta viewEstranha não é do VADU";
        QTest::newRow("índice único") << "CREATE UNIQUE INDEX idxPessoaNome ON Pessoa (Nome)"
                                      << "o índice idxPessoaNome não é do VADU";
        QTest::newRow("consulta trocada")
            << "DROP VIEW viewAnexo01DespFuncMovimento\n"
               "CREATE VIEW viewAnexo01DespFuncMovimento AS SELECT * FROM tabDespFuncMovimento "
               "WHERE 0"
            << "a consulta viewAnexo01DespFuncMovimento difere da do VADU";
        QTest::newRow("coluna gerada oculta")
            << "ALTER TABLE Pessoa ADD COLUMN Oculta INTEGER GENERATED ALWAYS AS (1) VIRTUAL"
            << "a coluna oculta da tabela Pessoa não é do VADU";
        // Every person already there passes the check; every new one is refused.
        QTest::newRow("restrição que recusa as linhas novas")
            << "PRAGMA writable_schema = ON\n"
               "UPDATE sqlite_master SET sql = substr(sql, 1, length(sql) - 1) || "
               "printf(', CHECK (idPessoa <= %d))', (SELECT coalesce(max(idPessoa), 0) FROM "
               "Pessoa)) "
               "WHERE type = 'table' AND name = 'Pessoa'"
            << "as restrições da tabela Pessoa diferem das do VADU";
        QTest::newRow("coluna de outro tipo") << "PRAGMA writable_schema = ON\n"
                                                 "UPDATE sqlite_master SET sql = replace(sql, "
                                                 "'Nome TEXT COLLATE NOCASE', 'Nome BLOB') "
                                                 "WHERE type = 'table' AND name = 'Pessoa'"
                                              << "a coluna nome da tabela Pessoa difere da do VADU";
        QTest::newRow("versão anterior") << "ANTERIOR"
                                         << "";
        // A saved query the updater makes again is made again by the restore.
        QTest::newRow("consulta do atualizador trocada")
            << "DROP VIEW viewAnexo02Municipal\nCREATE VIEW viewAnexo02Municipal AS SELECT 1 AS x"
            << "";
    }
    void esquemaDoBackup()
    {
        QFETCH(QString, altera);
        QFETCH(QString, motivo);
        const QString copia = fora(QStringLiteral("esquema.mdb"));
        QFile::remove(copia);
        Estado().BancoOrgao.copiaCompactada(copia);
        {
            Banco b = Banco::abre(copia);
            if (altera == QLatin1String("SOMENTE3")) {
                for (const QString& t : b.tabelas())
                    if (!t.startsWith(QLatin1String("sqlite_")) &&
                        !QStringList{"tabChave", "tabControleMovimento", "tabOrgaos"}.contains(t))
                        b.executa(QStringLiteral("DROP TABLE ") + Identificador(t));
                for (const QString& v : b.visoes())
                    b.executa(QStringLiteral("DROP VIEW ") + Identificador(v));
            } else if (altera == QLatin1String("ANTERIOR")) {
                // The structure an earlier version left (its rows are another matter).
                QFile f(CaminhosTeste::Fonte(QStringLiteral("tests/updater/esquema_anterior.sql")));
                QVERIFY(f.open(QIODevice::ReadOnly));
                for (const QByteArray& l : f.readAll().split('\n')) {
                    const QString linha = QString::fromUtf8(l).trimmed();
                    if (linha.isEmpty() || linha.startsWith(QLatin1String("--")) ||
                        !(linha.startsWith(QLatin1String("CREATE")) ||
                          linha.startsWith(QLatin1String("DROP")) ||
                          linha.startsWith(QLatin1String("ALTER"))))
                        continue;
                    b.executa(linha);
                }
            } else {
                for (const QString& comando : altera.split(QLatin1Char('\n')))
                    b.executa(comando);
            }
            b.fecha();
        }
        const QString pasta = fora(QStringLiteral("esquema"));
        QDir().mkpath(pasta);
        const QString arquivo = QDir(pasta).filePath(Backup::NomeArquivoBackup);
        QFile::remove(arquivo);
        Compactador::Compacta(copia, arquivo);
        const QByteArray antes = bytes(vivo());
        const auto visoes = [] {
            QStringList r;
            for (Consulta c = Estado().BancoOrgao.consulta(QStringLiteral(
                     "SELECT name, sql FROM sqlite_master WHERE type = 'view' ORDER BY name"));
                 !c.eof(); c.proximo())
                r << c.texto(0) + QLatin1Char('|') + c.texto(1);
            return r;
        };
        const QStringList visoesAntes = visoes();
        MensagensGravadas m;
        restauraPelaJanela(arquivo, m, Resposta::Sim);
        QVERIFY(Estado().BancoOrgao.aberto());
        if (motivo.isEmpty()) {
            QCOMPARE(m.textos().last(), QStringLiteral("Banco de Dados restaurado com Sucesso !"));
            // Every saved query reads as this version's.
            QCOMPARE(visoes(), visoesAntes);
            if (altera == QLatin1String("ANTERIOR"))
                QVERIFY(!Estado().BancoOrgao.existeTabela(QStringLiteral("UGs_Permitidas")));
            // The live database of this version comes back for the tests after this one.
            Estado().BancoOrgao.fecha();
            grava(vivo(), antes);
            Inicializacao::AbreBancoOrgao();
            return;
        }
        QCOMPARE(m.caixas.size(), 1);
        QVERIFY2(m.ultima().texto.startsWith(
                     QStringLiteral("A restauração não foi realizada (O banco de "
                                    "dados do backup não tem a estrutura")),
                 qPrintable(m.ultima().texto));
        QVERIFY2(m.ultima().texto.contains(motivo), qPrintable(m.ultima().texto));
        QCOMPARE(bytes(vivo()), antes);
    }

    // Unpacking stops at the space free: a backup bigger than the disk takes
    // is refused with "disco cheio" before the disk fills, the live database as it was.
    void discoCheio()
    {
        const QString arquivo =
            backupAlterado(QStringLiteral("cheio/") + Backup::NomeArquivoBackup, {});
        const QByteArray antes = bytes(vivo());
        const auto anterior =
            Compactador::InstalaEspacoLivre([](const QString&) { return qint64(17) << 20; });
        MensagensGravadas m;
        restauraPelaJanela(arquivo, m, Resposta::Sim);
        Compactador::InstalaEspacoLivre(anterior);
        QCOMPARE(m.caixas.size(), 1);
        QVERIFY2(m.ultima().texto.startsWith(
                     QStringLiteral("A restauração não foi realizada (disco cheio")),
                 qPrintable(m.ultima().texto));
        QCOMPARE(bytes(vivo()), antes);
        const QDir dados(QFileInfo(vivo()).absolutePath());
        QVERIFY(dados.entryList({QStringLiteral("VaduRestauracao*")}).isEmpty());
    }

    // The backup window names its file one way and has a way out.
    void janelaDeBackup()
    {
        frmBackup janela;
        QStringList textos;
        for (const QLabel* l : janela.findChildren<QLabel*>())
            textos << l->text();
        const QString todos = textos.join(QLatin1Char('\n'));
        QVERIFY2(todos.contains(Backup::NomeArquivoBackup), qPrintable(todos));
        QVERIFY2(!todos.contains(QStringLiteral("(Vadu.lrf)")) &&
                     !todos.contains(QStringLiteral("BackupVADU")),
                 qPrintable(todos));
        // The example folder is one of this machine, in its form.
        QVERIFY2(todos.contains(QStringLiteral(") ex: ") +
                                QDir::toNativeSeparators(QDir::homePath() + "/")),
                 qPrintable(todos));
        auto* fechar = janela.findChild<QPushButton*>(QStringLiteral("cmdFechar"));
        QVERIFY(fechar);
        QCOMPARE(fechar->text(), QStringLiteral("&Fechar"));
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QTest::mouseClick(fechar, Qt::LeftButton);
        QVERIFY(!janela.isVisible());
        QVERIFY(!janela.backupRealizado());
    }

    void perguntaDeSaida_data()
    {
        QTest::addColumn<bool>("marcada");
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("fMark");
        QTest::addColumn<int>("flag");
        QTest::newRow("sim") << false << "cmdSim" << true << 1;
        QTest::newRow("nao") << false << "cmdNao" << false << 1;
        QTest::newRow("marcada sim") << true << "cmdSim" << true << 0;
        QTest::newRow("marcada nao") << true << "cmdNao" << false << 0;
    }
    void perguntaDeSaida()
    {
        QFETCH(bool, marcada);
        QFETCH(QString, botao);
        QFETCH(bool, fMark);
        QFETCH(int, flag);
        Estado().BancoOrgao.executa(QStringLiteral("UPDATE tabChave SET backup = 1"));
        frmDlgBackup d;
        QCOMPARE(d.windowTitle(), QStringLiteral("VADU"));
        QCOMPARE(
            d.findChild<QLabel*>(QStringLiteral("lblQuestion"))->text(),
            QStringLiteral("É recomendável, fazer periodicamente cópias de segurança dos Dados "
                           "do VADU.\nDeseja fazer uma Cópia de Segurança agora?"));
        auto* chk = d.findChild<QCheckBox*>(QStringLiteral("chkBackup"));
        QCOMPARE(chk->text(), QStringLiteral("Não fazer esta pergunta novamente."));
        chk->setChecked(marcada);
        QTest::mouseClick(d.findChild<QPushButton*>(botao), Qt::LeftButton);
        QCOMPARE(d.property("fMark").toBool(), fMark);
        QCOMPARE(Estado().BancoOrgao.escalar(QStringLiteral("SELECT backup FROM tabChave")).toInt(),
                 flag);
    }

    // A backup packed in one pass, as before the packing ran on every core
    // (here by the system's gzip), and one packed in blocks both restore, row
    // for row.
    void restauraPacotesDeAntesEDeAgora_data()
    {
        QTest::addColumn<bool>("umaPassada");
        QTest::newRow("uma passada") << true;
        QTest::newRow("em blocos") << false;
    }
    void restauraPacotesDeAntesEDeAgora()
    {
        QFETCH(bool, umaPassada);
        if (umaPassada && !GzipDoSistema::Existe()) QSKIP("gzip is not installed");
        // Persons enough for the copy to span several blocks.
        const QString arquivo = backupAlterado(
            QStringLiteral("pacote%1/").arg(int(umaPassada)) + Backup::NomeArquivoBackup,
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 30000) INSERT INTO Pessoa (Nome) "
                           "SELECT 'Só no pacote ' || i || ' ' || hex(randomblob(40)) FROM n"));
        const QString copia = fora(QStringLiteral("copia.mdb"));
        QVERIFY(QFileInfo(copia).size() > 2 * Compactador::TamanhoBloco);
        if (umaPassada) QVERIFY(GzipDoSistema::Compacta(copia, arquivo));
        Banco b = Banco::abre(copia);
        const QStringList esperado = ConteudoBanco(b);
        b.fecha();
        const Backup::Restauracao r =
            Backup::Restaura(arquivo, {}, [](const Backup::DadosBackup&) { return true; });
        QVERIFY2(r.restaurado, qPrintable(r.motivo));
        QCOMPARE(ConteudoBanco(Estado().BancoOrgao), esperado);
        Estado().BancoOrgao.executa(
            QStringLiteral("DELETE FROM Pessoa WHERE Nome LIKE 'Só no pacote %'"));
    }
};

VADU_TESTE_JANELAS(TstBackup)
#include "tst_backup.moc"
