/*
 * Makes the packed backup of the body database and restores one. A backup is copied, packed and
 * compared under temporary names before one rename puts it in place. A restore unpacks the file,
 * checks structure and contents, rebuilds the data into a new database and, once confirmed, swaps
 * that in for the live one. Refusals travel as texts, where empty means accepted, and end in the
 * result's motivo; other failures travel as exceptions. Two background tasks shorten the restore,
 * and each must be ended before its result is used.
 */
#include "Backup.h"

#include "Reconstrucao.h"
#include "platform/Arquivos.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Compactador.h"
#include "platform/Esteira.h"
#include "platform/Integridade.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Inicializacao.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

const QString Origem = QStringLiteral("Backup");

// Beside the live body database.
QString naPastaDados(const Banco& banco, const QString& nome)
{
    return QDir(QFileInfo(banco.caminho()).absolutePath()).filePath(nome);
}

// Called before a work file is written, so that a leftover which cannot be removed stops the
// backup instead of being written over.
void removeSeExiste(const QString& caminho)
{
    if (!Arquivos::Remove(caminho))
        throw Erro(Origem, 0,
                   QStringLiteral("Não foi possível apagar o arquivo %1.")
                       .arg(QDir::toNativeSeparators(caminho)));
}

// Removes a work file whatever happened, with what SQLite keeps beside it; a
// leftover is not worth an error.
struct ArquivoTemporario
{
    QString caminho;
    ~ArquivoTemporario()
    {
        // An empty path disarms the cleanup, as FazBackup does once the file has taken its final
        // name.
        if (caminho.isEmpty()) return;
        Arquivos::Remove(caminho);
        // SQLite names its rollback journal, write-ahead log and shared memory file by adding
        // these endings to the database's path.
        for (const char* lado : {"-journal", "-wal", "-shm"})
            if (QFileInfo::exists(caminho + QLatin1String(lado)))
                Arquivos::Remove(caminho + QLatin1String(lado));
    }
};

void avisa(const Backup::Status& status, const QString& texto)
{
    // Calling an empty std::function throws, so callers that want no progress texts can pass none.
    if (status) status(texto);
}

} // namespace

namespace Backup {

// Looks at the end of the text only, with case counting, and does not touch the disk.
bool NomeBackupValido(const QString& caminho)
{
    return caminho.endsWith(NomeArquivoBackup);
}

// Answers an existing folder or an empty text. A folder is taken as it is; for a backup's path the
// folder must exist, but the file itself need not.
QString PastaDoLocal(const QString& local)
{
    const QString texto = QDir::fromNativeSeparators(local.trimmed());
    if (texto.isEmpty()) return {};
    const QFileInfo info(texto);
    if (info.isDir()) return info.absoluteFilePath();
    // The path of a backup file shown after a choice: its folder.
    if (NomeBackupValido(texto) && info.absoluteDir().exists()) return info.absolutePath();
    return {};
}

// Already a whole sentence with its brackets, so it must not go through TextoRecusa, which would
// wrap it a second time.
QString TextoAnoAnterior()
{
    return QStringLiteral("A restauração não foi realizada (Backups de anos anteriores não podem "
                          "ser restaurados no ano atual!!)");
}

QString TextoRecusa(const QString& motivo)
{
    return QStringLiteral("A restauração não foi realizada (") + motivo + QStringLiteral(")");
}

void AlteraBackupAtivo(const Banco& banco, bool ativo)
{
    // There is no WHERE: every row of tabChave takes the flag.
    banco.executa(QStringLiteral("UPDATE tabChave SET backup = ?"), {ativo ? 1 : 0});
}

void FazBackup(const Banco& banco, const QString& destino, const Status& status)
{
    if (!banco.aberto())
        throw Erro(Origem, 0, QStringLiteral("O banco de dados do órgão não está aberto."));
    avisa(status, QStringLiteral("Início do Processo de Backup..."));
    // Set before the copy is made, so the flag is also in the database that gets packed.
    AlteraBackupAtivo(banco, true);

    avisa(status, QStringLiteral("Gerando banco de dados..."));
    ArquivoTemporario copia{naPastaDados(banco, QStringLiteral("VaduBackup.tmp"))};
    removeSeExiste(copia.caminho);
    banco.copiaCompactada(copia.caminho);

    avisa(status, QStringLiteral("Compactando banco de dados..."));
    // Written next to the destination, so the final move is a rename within one folder. If a step
    // below throws, the destructor removes this partial file and the earlier backup stays as it
    // was.
    ArquivoTemporario pacote{destino + QStringLiteral(".parcial")};
    removeSeExiste(pacote.caminho);
    const Compactador::Blocos blocos = Compactador::Compacta(copia.caminho, pacote.caminho, 6);

    avisa(status, QStringLiteral("Copiando para ") + QDir::toNativeSeparators(destino));
    QString motivo;
    // The pack is compared with the copy it was made from. This must precede the rename, or a bad
    // pack would already have replaced the earlier backup.
    if (!Compactador::Confere(pacote.caminho, copia.caminho, blocos, &motivo))
        throw Erro(Origem, 0, QStringLiteral("O arquivo gerado não pôde ser conferido: ") + motivo);
    // One rename over the earlier backup: it stays whole until the new one is.
    if (!Arquivos::Renomeia(pacote.caminho, destino))
        throw Erro(Origem, 0,
                   QStringLiteral("Não foi possível gravar o arquivo %1.")
                       .arg(QDir::toNativeSeparators(destino)));
    pacote.caminho.clear();
    avisa(status, QStringLiteral("Backup realizado com sucesso."));
}

namespace {

QString naoBackup()
{
    return TextoRecusa(QStringLiteral("O arquivo não contém um banco de dados do VADU."));
}

// The structure of every page and b-tree: the restore reads the tables alone,
// never the backup's indexes, so their entries need no check.
QString confereEstrutura(const QString& caminho)
{
    try {
        // Two different refusals: a result other than "ok" means a damaged database, while an
        // exception means the file could not be read as one at all.
        if (Integridade::Verifica(caminho, true, {}) == QLatin1String("ok")) return {};
        return TextoRecusa(QStringLiteral("O banco de dados do backup está danificado."));
    } catch (const std::exception&) {
        return naoBackup();
    }
}

// The checks of VerificaBancoRestaurado but the structure's.
QString confereConteudo(const QString& caminho, const QString& codigoOrgao, DadosBackup* dados)
{
    // Declared outside the try so that the handler can close it too. Every way out closes the
    // file, which the restore goes on to read.
    Banco b;
    try {
        b = Banco::abre(caminho);
        // Tables of their own: a saved query or a virtual table in their place is read as no body.
        for (const char* t : {"tabChave", "tabControleMovimento", "tabOrgaos"})
            if (!b.escalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                                          "name = ? COLLATE NOCASE AND sql NOT LIKE 'CREATE "
                                          "VIRTUAL%'"),
                           {QString::fromLatin1(t)})
                     .isValid()) {
                b.fecha();
                return naoBackup();
            }
        // Every period key is a bimester "yyyyBB", and one at most is open:
        // the program reads the open one as the only one.
        const QVariant torta =
            b.escalar(QStringLiteral("SELECT coalesce(CAST(BimReferencia AS TEXT), '') FROM "
                                     "tabControleMovimento NOT INDEXED WHERE ") +
                      Reconstrucao::NaoBimestre(QStringLiteral("BimReferencia")) +
                      QStringLiteral(" ORDER BY rowid LIMIT 1"));
        // A row whose key is NULL comes back as an empty text through coalesce and is still
        // refused; only the absence of a bad row leaves torta invalid. The quoted value comes from
        // the file, so it is cut at 40 characters.
        if (torta.isValid()) {
            b.fecha();
            return TextoRecusa(QStringLiteral("O backup tem o bimestre \"%1\", que não é um "
                                              "bimestre da forma aaaabb")
                                   .arg(torta.toString().left(40)));
        }
        // HAVING lets a row through only when two or more periods are open: 202401 and 202402 give
        // "202401, 202402", while one or none gives no row. NOT INDEXED makes SQLite read the
        // table itself, since the index entries were not checked.
        const QVariant abertos = b.escalar(QStringLiteral(
            "SELECT group_concat(BimReferencia, ', ') FROM (SELECT BimReferencia FROM "
            "tabControleMovimento NOT INDEXED WHERE Situacao IN ('ABERTO', 'REABERTO') ORDER BY "
            "BimReferencia) HAVING count(*) > 1"));
        if (abertos.isValid()) {
            b.fecha();
            return TextoRecusa(
                QStringLiteral("O backup tem mais de um bimestre em aberto: %1. Só um bimestre "
                               "pode estar aberto")
                    .arg(abertos.toString()));
        }
        // All keys have passed as "yyyyBB" by now, so the greatest is the latest bimester. An
        // empty table gives NULL, hence an empty text.
        const QString ultimo =
            b.escalar(
                 QStringLiteral("SELECT max(BimReferencia) FROM tabControleMovimento NOT INDEXED"))
                .toString()
                .trimmed();
        const Bimestre bimestre = Bimestre::DaChave(ultimo);
        // The empty case is tested first, because bimestre then holds no real period. Were
        // AnoExercicio 2024, a last key of 202306 would be refused as an earlier year and 202501
        // with its year in the text.
        QString recusa;
        if (ultimo.isEmpty())
            recusa = TextoRecusa(QStringLiteral("O backup não tem nenhum bimestre registrado."));
        else if (bimestre.ano() < AnoExercicio)
            recusa = TextoAnoAnterior();
        else if (bimestre.ano() != AnoExercicio)
            recusa = TextoRecusa(QStringLiteral("O backup é do ano ") + bimestre.textoAno() +
                                 QStringLiteral(" e não pode ser restaurado no ano atual!!"));
        const QString orgao =
            b
                .escalar(QStringLiteral(
                    "SELECT Codigo_tabOrgaos FROM tabChave NOT INDEXED ORDER BY rowid LIMIT 1"))
                .toString()
                .trimmed();
        // The body is compared only when the year was accepted, so the year's refusal comes first.
        // Blanks around the codes and letter case do not count.
        if (recusa.isEmpty()) {
            const QString atual = codigoOrgao.trimmed();
            if (orgao.compare(atual, Qt::CaseInsensitive) != 0)
                recusa = TextoRecusa(
                    (orgao.isEmpty() ? QStringLiteral("O backup não identifica o órgão")
                                     : QStringLiteral("O backup é do órgão ") + orgao) +
                    QStringLiteral(", e não do órgão atual ") + atual + QStringLiteral("!!"));
        }
        // Filled even when the year or the body is refused, but not on the early returns above.
        // The date is left to the caller, and a null pointer asks for no data.
        if (dados) {
            dados->orgao = orgao;
            dados->nomeOrgao =
                b.escalar(QStringLiteral("SELECT Descricao FROM tabOrgaos NOT INDEXED WHERE "
                                         "codigo = ? ORDER BY rowid LIMIT 1"),
                          {orgao})
                    .toString()
                    .trimmed();
            dados->ano = ultimo.isEmpty() ? QString() : bimestre.textoAno();
        }
        b.fecha();
        return recusa;
    } catch (const std::exception&) {
        b.fecha();
        return naoBackup();
    }
}

} // namespace

QString VerificaBancoRestaurado(const QString& caminho, const QString& codigoOrgao,
                                DadosBackup* dados)
{
    // Structure goes first: reading a damaged file's contents could fail and be reported as not
    // being a backup at all.
    if (QString e = confereEstrutura(caminho); !e.isEmpty()) return e;
    return confereConteudo(caminho, codigoOrgao, dados);
}

QString TextoConfirmacao(const DadosBackup& d)
{
    const QString orgao =
        d.nomeOrgao.isEmpty() ? d.orgao : d.orgao + QStringLiteral(" - ") + d.nomeOrgao;
    // The three values go in through one arg() call, which replaces them in a single pass, so a
    // "%2" inside a body's name stays as text.
    return QStringLiteral("O banco de dados atual será substituído pelo backup do órgão %1, "
                          "exercício %2, gerado em %3.")
               .arg(orgao, d.ano, QLocale().toString(d.data, QStringLiteral("dd/MM/yyyy HH:mm"))) +
           QChar('\r') + QChar('\r') +
           QStringLiteral("Os dados digitados depois desse backup serão perdidos. Deseja "
                          "restaurar o backup?");
}

Restauracao Restaura(const Sessao& sessao, const QString& arquivo, const Status& status,
                     const Confirmacao& confirma)
{
    Restauracao r;
    // What an earlier restore cut off goes first; this one's files have names
    // of their own and go when it ends, whatever happened.
    const QString pastaDados = CaminhoPrograma(sessao.caminhoDados);
    Inicializacao::RemoveRestauracoesInterrompidas(pastaDados);
    const QString temporarios = Inicializacao::PastaTemporarios();
    Arquivos::Trabalho trabalho(temporarios);
    const QString desempacotado = trabalho.arquivo(temporarios, QStringLiteral("VaduRestauracao"));
    const QString referencia = trabalho.arquivo(temporarios, QStringLiteral("VaduReferencia"));
    // Beside the live file, which it replaces in one rename.
    const QString novo = trabalho.arquivo(pastaDados, QStringLiteral("VaduNovo"));
    avisa(status, QStringLiteral("Descompactando Banco de Dados ..."));
    // This version's body database is built from the scripts while the backup unpacks.
    Esteira scripts;
    // The paths are captured by value, so the task does not depend on this function's variables.
    scripts.inicia(1, [pasta = CaminhoPrograma(), arquivo = referencia] {
        Reconstrucao::CriaReferencia(pasta, arquivo);
    });
    try {
        Compactador::Descompacta(arquivo, desempacotado);
    } catch (const Erro& e) {
        // A lack of room or an excessive size says nothing against the file, so those two errors
        // give their own description without calling the backup damaged.
        const bool tamanho = e.numero() == Compactador::ErroDiscoCheio ||
                             e.numero() == Compactador::ErroGrandeDemais;
        r.motivo = TextoRecusa(
            (tamanho ? QString()
                     : QStringLiteral("O arquivo de backup está danificado ou incompleto: ")) +
            e.descricao());
        return r;
    }
    // The file's structure is checked while its rows are read: they only go
    // live once it has passed, and a damaged file is refused as damaged.
    QString estrutura;
    // Declared after estrutura, which its task writes by reference, so it is destroyed first. The
    // text may be read only once termina() has returned.
    Esteira conferencia;
    conferencia.inicia(
        1, [&estrutura, caminho = desempacotado] { estrutura = confereEstrutura(caminho); });
    // Refusals from here on wait for the structure check, and its answer wins. If a damaged page
    // made the content check say the file is no database of the program, the user is told that it
    // is damaged.
    const auto recusa = [&](const QString& motivo) {
        conferencia.termina();
        r.motivo = estrutura.isEmpty() ? motivo : estrutura;
        return r;
    };
    DadosBackup dados;
    // Taken from the backup file itself; the unpacked one has only just been written.
    dados.data = QFileInfo(arquivo).lastModified();
    if (const QString m = confereConteudo(desempacotado, sessao.codigoOrgao, &dados); !m.isEmpty())
        return recusa(m);

    // The body database that goes live is built here, never the backup's file.
    avisa(status, QStringLiteral("Gerando banco de dados..."));
    // The rebuild reads the reference database, so the task that creates it must have ended.
    scripts.termina();
    const Reconstrucao::Resultado feito =
        Reconstrucao::Reconstroi(desempacotado, novo, referencia, CaminhoPrograma());
    if (!feito.ok()) return recusa(TextoRecusa(feito.recusa));
    // Waited for before the question, so the user is not asked to confirm a backup that would then
    // be refused.
    conferencia.termina();
    if (!estrutura.isEmpty()) return recusa(estrutura);
    // Without a function to ask, the restore goes on. A refusal by the user returns before the
    // swap, with no motivo set and the live database untouched.
    if (confirma && !confirma(dados)) return r;

    avisa(status, QStringLiteral("Banco de Dados Restaurado ..."));
    // The count itself is thrown away; the query serves to read a table of the database handed
    // over.
    Inicializacao::TrocaBancoOrgao(novo, [](const Banco& b) {
        b.escalar(QStringLiteral("SELECT count(*) FROM tabControleMovimento"));
    });
    // Reached only when the swap returned without an exception.
    r.restaurado = true;
    return r;
}

} // namespace Backup
