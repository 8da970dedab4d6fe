/*
 * Keeps the programmes of the open bimester and the projects under them, and can replace both with
 * the previous bimester's. Programmes are addressed by code within the period, and idPrograma
 * turns the code selected in the window into the id that project rows store. Commitments depend on
 * project ids, so the deletions and the import ask Classificacao::EmUso before they remove a
 * project's row or its programme, and the import reuses existing rows where the codes match. The
 * Critica routines only return notices; the writing routines do not call them, so the caller must
 * do so first.
 */
#include "Programatica.h"

#include "Classificacao.h"
#include "platform/Erro.h"
#include "platform/Ponteiro.h"
#include "shell/Conversoes.h"
#include "shell/Sessao.h"
#include "store/CriticasRegistros.h"
#include "store/Pesquisas.h"

#include <QHash>
#include <QSet>

namespace Programatica {

const QString ErroLista = QStringLiteral("Erro na Exibição dos Dados");
const QString ErroInclusao = QStringLiteral("Erro na Inclusão dados no Anexo");
const QString ErroAtualizacao = QStringLiteral("Erro na Atualização.");
const QString ErroExclusao = QStringLiteral("Erro na Exclusão.");
const QString ErroImportacao = QStringLiteral("Erro ao tentar importar dados.");

namespace {

// Programme and project codes go through this one conversion, so a change here alters both.
QString normaliza(const QString& codigo)
{
    return CodigoProgramatico(SomenteNumeros(codigo));
}

// An empty answer from the lookup converts to 0, which the callers take as "no such programme in
// this bimester".
qint64 idPrograma(const Sessao& s, const QString& codigo)
{
    return PesquisasBanco::RetornaIdPrograma(s.banco, s.periodo, codigo).toLongLong();
}

} // namespace

// Codes are returned exactly as stored, because the selected one comes back as a key compared with
// "codigo = ?".
QList<Programa> Programas(const Sessao& s)
{
    QList<Programa> r;
    Ponteiro::Ampulheta ampulheta;
    for (Consulta c = s.banco.consulta(
             QStringLiteral("SELECT codigo, descricao FROM ClassificacaoProgramaticaPrograma WHERE "
                            "bimestre_referencia = ? ORDER BY codigo"),
             {s.chavePeriodo()});
         !c.eof(); c.proximo())
        r.append({c.texto(0), c.texto(1)});
    return r;
}

// An empty selection or an unknown programme gives an empty list, not an error. The id goes along
// with the code and text because AtualizaProjeto finds the row by it, the project's code being
// editable.
QList<Projeto> Projetos(const Sessao& s, const QString& codigoPrograma)
{
    QList<Projeto> r;
    if (codigoPrograma.trimmed().isEmpty()) return r;
    Ponteiro::Ampulheta ampulheta;
    const qint64 id = idPrograma(s, codigoPrograma);
    if (id == 0) return r;
    for (Consulta c = s.banco.consulta(
             QStringLiteral("SELECT codigo, descricao, idClassificacaoProgramaticaProjeto FROM "
                            "ClassificacaoProgramaticaProjeto WHERE "
                            "ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma = ? AND "
                            "bimestre_referencia = ? ORDER BY codigo"),
             {id, s.chavePeriodo()});
         !c.eof(); c.proximo())
        r.append({c.texto(0).trimmed(), c.texto(1).trimmed(), c.inteiro(2)});
    return r;
}

QString NormalizaPrograma(const QString& codigo)
{
    return normaliza(codigo);
}

QString NormalizaProjeto(const QString& codigo)
{
    return normaliza(codigo);
}

// Compares the code as given, without normalizing it, so it must already have the stored form.
bool ProgramaExiste(const Sessao& s, const QString& codigo)
{
    return !s.banco
                .escalar(QStringLiteral(
                             "SELECT 1 FROM ClassificacaoProgramaticaPrograma WHERE codigo = ? "
                             "AND bimestre_referencia = ? LIMIT 1"),
                         {codigo, s.chavePeriodo()})
                .isNull();
}

// The duplicate test runs only for a new programme: when one is edited, its own row already holds
// the code and would be reported as existing. Blank fields are answered first, with a single
// notice.
QString CriticaPrograma(const Sessao& s, const Programa& p, bool novo, const FalhaCritica& falha)
{
    if (p.codigo.trimmed().isEmpty() || p.descricao.trimmed().isEmpty())
        return QStringLiteral("Preencha Todos os Campos.");
    if (novo) {
        const QString r = ValidaProgramaCadastro(s.banco, s.periodo, QStringLiteral("I"), p.codigo,
                                                 p.descricao, falha);
        if (!r.trimmed().isEmpty()) return r;
    }
    return QString();
}

// Only the code, text and period are written here; the row's id is left to the database, and
// duplicates are kept out by CriticaPrograma, not by this insert.
void IncluiPrograma(const Sessao& s, const Programa& p)
{
    s.banco.executa(QStringLiteral("INSERT INTO ClassificacaoProgramaticaPrograma "
                                   "(bimestre_referencia, codigo, descricao) VALUES (?, ?, ?)"),
                    {s.chavePeriodo(), p.codigo, p.descricao});
}

// The code is the key and cannot be changed here. The row keeps its id, so the projects that store
// it stay attached.
void AtualizaPrograma(const Sessao& s, const Programa& p)
{
    s.banco.executa(QStringLiteral("UPDATE ClassificacaoProgramaticaPrograma SET descricao = ? "
                                   "WHERE codigo = ? AND bimestre_referencia = ?"),
                    {p.descricao, p.codigo, s.chavePeriodo()});
}

// The projects are tested one at a time, in code order, so that the refusal can name the first one
// in use; a single test of all the ids would not tell which it was.
Desfecho ExcluiPrograma(const Sessao& s, const QString& codigo)
{
    // Its projects stay behind it and go at the next generation: one that a
    // commitment uses would leave the commitment pointing at nothing.
    for (Consulta c = s.banco.consulta(
             QStringLiteral(
                 "SELECT j.idClassificacaoProgramaticaProjeto, j.codigo, j.descricao FROM "
                 "ClassificacaoProgramaticaProjeto j JOIN ClassificacaoProgramaticaPrograma p "
                 "ON p.idClassificacaoProgramaticaPrograma = "
                 "j.ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma WHERE "
                 "p.codigo = ? AND p.bimestre_referencia = ? ORDER BY j.codigo, "
                 "j.idClassificacaoProgramaticaProjeto"),
             {codigo, s.chavePeriodo()});
         !c.eof(); c.proximo())
        if (Classificacao::EmUso(s.banco, RegistroDescricoes::Classe::Projeto, {c.inteiro(0)}))
            return {false,
                    QStringLiteral("Impossível excluir, o programa tem o projeto/atividade ") +
                        c.texto(1).trimmed() + QStringLiteral(" - ") + c.texto(2).trimmed() +
                        QStringLiteral(" já utilizado nos empenhos do Anexo 14")};
    // Reached only when the loop found no project in use. A code that is not listed deletes
    // nothing and still counts as done.
    s.banco.executa(QStringLiteral("DELETE FROM ClassificacaoProgramaticaPrograma WHERE codigo = ? "
                                   "AND bimestre_referencia = ?"),
                    {codigo, s.chavePeriodo()});
    return {true, {}};
}

// Collects the notices instead of stopping at the first, so a blank code with no programme
// selected gives two entries; an empty list means the project may be written.
QStringList CriticaProjeto(const Projeto& p, const QString& programaSelecionado)
{
    QStringList r;
    if (p.codigo.isEmpty() || p.descricao.isEmpty())
        r << QStringLiteral("Ainda existe campos em branco");
    if (programaSelecionado.trimmed().isEmpty()) r << QStringLiteral("Programa não selecionado");
    return r;
}

QString FaltaPrograma(const QString& programaSelecionado)
{
    return programaSelecionado.trimmed().isEmpty()
               ? QStringLiteral("É preciso selecionar um Programa primeiro.")
               : QString();
}

// Answers the new row's id, which the caller needs in Projeto::id for a later AtualizaProjeto.
qint64 IncluiProjeto(const Sessao& s, const QString& programaSelecionado, const Projeto& p)
{
    const qint64 id = idPrograma(s, programaSelecionado);
    // Without this stop the project would be stored under programme 0, where Projetos, which gives
    // up on that id, would never list it.
    if (id == 0) throw Erro(QStringLiteral("Programa não encontrado no bimestre."));
    s.banco.executa(
        QStringLiteral("INSERT INTO ClassificacaoProgramaticaProjeto (bimestre_referencia, "
                       "ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma, "
                       "codigo, descricao) VALUES (?, ?, ?, ?)"),
        {s.chavePeriodo(), id, p.codigo, p.descricao});
    // Must directly follow the insert: another insert on the same connection in between would
    // change the answer.
    return s.banco.ultimoId();
}

// The id picks the row, which lets the code be changed as well as the text. Programme and period
// only narrow the match: if the selected programme is not found, its id is 0 and the project's
// row, stored under another programme, is left alone.
void AtualizaProjeto(const Sessao& s, const QString& programaSelecionado, const Projeto& p)
{
    s.banco.executa(
        QStringLiteral("UPDATE ClassificacaoProgramaticaProjeto SET descricao = ?, codigo = ? "
                       "WHERE ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma "
                       "= ? AND bimestre_referencia = ? AND "
                       "idClassificacaoProgramaticaProjeto = ?"),
        {p.descricao, p.codigo, idPrograma(s, programaSelecionado), s.chavePeriodo(), p.id});
}

// A code may be repeated under a programme, and the delete takes all the rows that have it, so all
// their ids are tested for use first. The two WHERE clauses must stay alike, or a row could go
// untested.
Desfecho ExcluiProjeto(const Sessao& s, const QString& programaSelecionado, const QString& codigo)
{
    const qint64 programa = idPrograma(s, programaSelecionado);
    QList<qint64> ids;
    for (Consulta c = s.banco.consulta(
             QStringLiteral("SELECT idClassificacaoProgramaticaProjeto FROM "
                            "ClassificacaoProgramaticaProjeto "
                            "WHERE codigo = ? AND "
                            "ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma = ? AND "
                            "bimestre_referencia = ?"),
             {codigo, programa, s.chavePeriodo()});
         !c.eof(); c.proximo())
        ids << c.inteiro(0);
    // The refusal names the commitments, today the one register that uses these codes.
    if (Classificacao::EmUso(s.banco, RegistroDescricoes::Classe::Projeto, ids))
        return {false, QStringLiteral("Impossível excluir, projeto/atividade já utilizado nos "
                                      "empenhos do Anexo 14")};
    s.banco.executa(
        QStringLiteral("DELETE FROM ClassificacaoProgramaticaProjeto WHERE codigo = ? AND "
                       "ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma = ? "
                       "AND bimestre_referencia = ?"),
        {codigo, programa, s.chavePeriodo()});
    return {true, {}};
}

// Works as a merge by code: matching rows are updated in place, missing ones inserted, and those
// left over deleted. Reading, the question and the refusal all come before the transaction, so
// leaving early writes nothing.
Desfecho ImportaAnterior(const Sessao& s, bool gradeVazia, const Pergunta& substitui)
{
    const Banco& banco = s.banco;
    const QString periodo = s.chavePeriodo();
    struct Origem
    {
        QString programa, descricaoPrograma, projeto, descricaoProjeto;
    };
    // One entry per project of the previous bimester, with its programme's data repeated. The
    // query starts from the projects, so a programme without any does not appear here and is not
    // brought over. The order by ids keeps a programme's projects together and inserts new rows in
    // the order of the old ones.
    QList<Origem> origem;
    for (Consulta c = banco.consulta(
             QStringLiteral(
                 "SELECT p.codigo, p.descricao, j.codigo, j.descricao FROM "
                 "ClassificacaoProgramaticaProjeto j INNER JOIN "
                 "ClassificacaoProgramaticaPrograma p ON p.idClassificacaoProgramaticaPrograma "
                 "= j.ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma WHERE "
                 "j.bimestre_referencia = ? ORDER BY p.idClassificacaoProgramaticaPrograma, "
                 "j.idClassificacaoProgramaticaProjeto"),
             {Classificacao::PeriodoAnterior(periodo)});
         !c.eof(); c.proximo())
        origem.append({c.texto(0), c.texto(1), c.texto(2), c.texto(3)});
    // Tested before the question: with nothing to bring, going on would empty the open bimester in
    // the sweeps at the end.
    if (origem.isEmpty()) return {};
    if (!gradeVazia &&
        !substitui(QStringLiteral("Todos os atuais Cadastros serão substituidas pelos do Bimestre "
                                  "Anterior.") +
                   QStringLiteral("\r\nDeseja Continuar ?")))
        return {};
    // Created only after the question is answered, so that it covers the work and not the wait for
    // the user.
    Ponteiro::Ampulheta ampulheta;

    // The open bimester's rows by code: programme code -> id, and
    // "programme|project" -> project id (the first of a repeated code).
    QHash<QString, qint64> programas;
    QHash<QString, qint64> projetos;
    // These two lists hold every id of the open bimester, including the repeated codes that the
    // maps leave out, so that the sweeps at the end reach those rows too.
    QList<qint64> todosProgramas;
    QList<qint64> todosProjetos;
    // gradeVazia is taken at its word: when true, the open bimester's rows are not read, the maps
    // stay empty, and the import only inserts. The caller must pass true only when the bimester
    // really has no rows.
    if (!gradeVazia) {
        for (Consulta c = banco.consulta(
                 QStringLiteral("SELECT idClassificacaoProgramaticaPrograma, codigo FROM "
                                "ClassificacaoProgramaticaPrograma WHERE bimestre_referencia = ? "
                                "ORDER BY idClassificacaoProgramaticaPrograma"),
                 {periodo});
             !c.eof(); c.proximo()) {
            todosProgramas << c.inteiro(0);
            // Rows come in id order, so the lowest id represents a repeated code.
            if (!programas.contains(c.texto(1))) programas.insert(c.texto(1), c.inteiro(0));
        }
        // A LEFT JOIN because a project may have outlived its programme (ExcluiPrograma removes
        // only the programme's row); an inner join would hide such rows from both the use test and
        // the sweep.
        for (Consulta c = banco.consulta(
                 QStringLiteral(
                     "SELECT j.idClassificacaoProgramaticaProjeto, p.codigo, j.codigo FROM "
                     "ClassificacaoProgramaticaProjeto j LEFT JOIN "
                     "ClassificacaoProgramaticaPrograma p ON "
                     "p.idClassificacaoProgramaticaPrograma = "
                     "j.ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma WHERE "
                     "j.bimestre_referencia = ? ORDER BY j.idClassificacaoProgramaticaProjeto"),
                 {periodo});
             !c.eof(); c.proximo()) {
            todosProjetos << c.inteiro(0);
            const QString chave = c.texto(1) + QLatin1Char('|') + c.texto(2);
            // A project whose programme is not in the map gets no key, and neither does the second
            // of a repeated pair. Having no key marks them for removal below.
            if (programas.value(c.texto(1)) != 0 && !projetos.contains(chave))
                projetos.insert(chave, c.inteiro(0));
        }
        QSet<QString> chavesOrigem;
        for (const Origem& o : origem)
            chavesOrigem.insert(o.programa + QLatin1Char('|') + o.projeto);
        // Foretells exactly which projects the sweep will delete, so that use can be tested before
        // anything is written. If the matching rule in the loop below changes, this one must
        // change with it.
        QList<qint64> removidos;
        for (const qint64 id : todosProjetos) {
            // A reverse search by value, which gives an empty text for an id that is not in the
            // map. If ids 7 and 9 both stand for "0001|2001", only 7 was entered: 7 finds its key
            // and 9 comes back empty and is removed. A real key is never empty, since it has at
            // least the "|".
            const QString chave = projetos.key(id);
            if (chave.isEmpty() || !chavesOrigem.contains(chave)) removidos << id;
        }
        if (Classificacao::EmUso(banco, RegistroDescricoes::Classe::Projeto, removidos))
            return {false, QStringLiteral("Impossível substituir o cadastro: há "
                                          "projetos/atividades deste bimestre que não estão "
                                          "no bimestre anterior e já são utilizados nos "
                                          "empenhos do Anexo 14.")};
    }

    // From here on the updates, inserts and deletes are confirmed as one, so the bimester is not
    // left with a mixture of the two lists.
    Transacao t(banco);
    QSet<qint64> programasMantidos;
    QSet<qint64> projetosMantidos;
    for (const Origem& o : origem) {
        // value() gives 0 for a code that is not in the map, so 0 stands for "to be inserted".
        qint64 idProg = programas.value(o.programa);
        if (idProg == 0) {
            banco.executa(
                QStringLiteral("INSERT INTO ClassificacaoProgramaticaPrograma "
                               "(bimestre_referencia, codigo, descricao) VALUES (?, ?, ?)"),
                {periodo, o.programa, o.descricaoPrograma});
            idProg = banco.ultimoId();
            // Entered at once so that the programme's next project finds it: with two projects
            // under a new programme, the first entry inserts the programme and the second reuses
            // its id.
            programas.insert(o.programa, idProg);
        } else if (!programasMantidos.contains(idProg)) {
            // Done only for the programme's first entry; later ones carry the same text. Two
            // previous programmes with the same code end up as one, with the first one's
            // description.
            banco.executa(
                QStringLiteral("UPDATE ClassificacaoProgramaticaPrograma SET descricao = ? "
                               "WHERE idClassificacaoProgramaticaPrograma = ?"),
                {o.descricaoPrograma, idProg});
        }
        programasMantidos.insert(idProg);
        const QString chave = o.programa + QLatin1Char('|') + o.projeto;
        const qint64 idProj = projetos.value(chave);
        // An existing row may be taken once. If the previous bimester has "0001|2001" twice and
        // the open one has it as id 7, the first entry updates 7 and the second inserts a new row,
        // so repeated projects are kept, unlike repeated programmes.
        if (idProj != 0 && !projetosMantidos.contains(idProj)) {
            // Updated in place, not deleted and inserted again, because the commitments point at
            // this id.
            banco.executa(
                QStringLiteral("UPDATE ClassificacaoProgramaticaProjeto SET descricao = ? "
                               "WHERE idClassificacaoProgramaticaProjeto = ?"),
                {o.descricaoProjeto, idProj});
            projetosMantidos.insert(idProj);
        } else {
            banco.executa(
                QStringLiteral("INSERT INTO ClassificacaoProgramaticaProjeto "
                               "(bimestre_referencia, "
                               "ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma, "
                               "codigo, descricao) VALUES (?, ?, ?, ?)"),
                {periodo, idProg, o.projeto, o.descricaoProjeto});
            projetosMantidos.insert(banco.ultimoId());
        }
    }
    // Removes the projects that no entry claimed, the same set tested for use above. They go
    // before the programmes because their rows refer to them.
    for (const qint64 id : todosProjetos)
        if (!projetosMantidos.contains(id))
            banco.executa(QStringLiteral("DELETE FROM ClassificacaoProgramaticaProjeto WHERE "
                                         "idClassificacaoProgramaticaProjeto = ?"),
                          {id});
    // Takes out programmes whose code did not come from the previous bimester and the extra rows
    // of a repeated code.
    for (const qint64 id : todosProgramas)
        if (!programasMantidos.contains(id))
            banco.executa(QStringLiteral("DELETE FROM ClassificacaoProgramaticaPrograma WHERE "
                                         "idClassificacaoProgramaticaPrograma = ?"),
                          {id});
    t.confirma();
    return {true, {}};
}

} // namespace Programatica

// Gathers all the defects into one text, so a blank code and a blank description are reported
// together; an empty text means the row is accepted. CriticaPrograma calls it with "I" after its
// own test for blanks.
QString ValidaProgramaCadastro(const Banco& banco, const Bimestre& periodo, const QString& acao,
                               const QString& codigo, const QString& descricao,
                               const FalhaCritica& falha)
{
    try {
        QString r;
        if (CampoVazio(codigo)) r += QStringLiteral(" Informe o Programa; ");
        if (CampoVazio(descricao)) r += QStringLiteral(" Informe a  Descrição; ");
        // The duplicate search is made only for the actions that AcaoGrava accepts. It looks for
        // the code in the given period and does not set aside the row being edited, so an existing
        // programme's own code is reported too.
        if (AcaoGrava(acao) &&
            ExisteLinha(
                banco,
                QStringLiteral("SELECT 1 FROM ClassificacaoProgramaticaPrograma WHERE codigo = ? "
                               "AND bimestre_referencia = ? LIMIT 1"),
                {codigo, periodo.ano() > 0 ? periodo.chave() : QString()}))
            r += QStringLiteral(" Este programa já existe;");
        return r;
    } catch (...) {
        // Whatever is thrown above, a failed query included, ends here and becomes this routine's
        // answer through FalhaDaCritica, with `falha` handed on, instead of passing up to the
        // caller as the exception itself.
        return FalhaDaCritica(
            QStringLiteral(
                "Erro ao tentar validar dados do Anexo01 - Classificação Programática. Programa"),
            falha);
    }
}
