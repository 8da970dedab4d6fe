/*
 * Keeps the users and groups of the body database: lists and reads them, saves and deletes them,
 * and creates the first administrator. The save and delete routines check what they are given and
 * turn an Erro from the database into a box in their result, whereas the list and read routines
 * let it through. New codes are padded text made from the largest number in the table. A group's
 * permissions travel as one text, which MontaPermissoes writes and MarcasDoGrupo reads back at the
 * same pitch of four characters. CriaAdministrador may ask for a password through the callback
 * that DefinePedidoSenhaAdministrador stores.
 */
#include "Usuarios.h"

#include "CaminhosPrograma.h"
#include "Programa.h"
#include "Senha.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "platform/Registro.h"

namespace {

const QString TituloErro = QStringLiteral("Erro");
const QChar Cr(u'\r');

Caixa aviso(const QString& texto, Icone icone, const QString& titulo)
{
    Caixa c;
    c.titulo = titulo;
    c.texto = texto;
    c.icone = icone;
    c.botoes = Botoes::Ok;
    return c;
}

Caixa recusaGravacao(const QString& item)
{
    return aviso(QStringLiteral("Impossível gravar: ") + Cr + item, Icone::Informacao, TituloErro);
}

Caixa recusaExclusao(const QString& item)
{
    return aviso(QStringLiteral("Impossível excluir: ") + Cr + item, Icone::Informacao, TituloErro);
}

Caixa erroBanco(const Erro& e)
{
    return aviso(e.descricao(), Icone::Exclamacao, TituloErro);
}

Caixa sucesso()
{
    return aviso(QStringLiteral("Informações registradas com sucesso."), Icone::Informacao,
                 TituloVadu);
}

// Without a callback the answer is no, so a caller that passes none deletes nothing.
bool confirmaExclusao(const ConfirmaExclusao& confirma, const QString& codigo)
{
    return confirma && confirma(QStringLiteral("Deseja realmente excluir o registro ") + codigo +
                                QStringLiteral(" ?"));
}

// The codes are zero-padded digits kept as text: the largest is taken as a
// number, so that "100" comes after "99".
qint64 proximoCodigo(const Banco& banco, const QString& tabela)
{
    const QVariant maior = banco.escalar(
        QStringLiteral("SELECT MAX(CAST(Codigo AS INTEGER)) FROM ") + Identificador(tabela));
    // MAX over an empty table still gives a row, with null in it, hence the 1. A largest code
    // "007" gives 8. The number of a deleted last record is given out again.
    return maior.isNull() ? 1 : maior.toLongLong() + 1;
}

// The values fill Usuario by position, and all four are texts, so the compiler would not notice a
// swap: keep them in the order of the struct's fields. The columns are read by name, so a SELECT
// used with this must carry these four. The password digest is left out.
Usuario usuarioDe(const Consulta& c)
{
    return {c.texto(QStringLiteral("Codigo")), c.texto(QStringLiteral("Nome")),
            c.texto(QStringLiteral("Username")), c.texto(QStringLiteral("Codigo_tabGrupos"))};
}

// Also filled by position. Permissoes is taken as a raw value and not as text, so that a null in
// the table stays a null in Grupo.
Grupo grupoDe(const Consulta& c)
{
    return {c.texto(QStringLiteral("Codigo")), c.texto(QStringLiteral("Descricao")),
            c.valor(QStringLiteral("Permissoes"))};
}

// `ordem` is joined to the SQL as it stands, since a column name cannot be bound as a parameter:
// pass only fixed names, never text from a window.
QList<Grupo> grupos(const Banco& banco, const QString& ordem)
{
    QList<Grupo> r;
    for (Consulta c = banco.consulta(
             QStringLiteral("SELECT Codigo, Descricao, Permissoes FROM tabGrupos ORDER BY ") +
             ordem);
         !c.eof(); c.proximo())
        r << grupoDe(c);
    return r;
}

} // namespace

// The width is a minimum: 3 gives "P03", but 100 would give "P100" and break the four-character
// pitch that MarcasDoGrupo reads by. Permission numbers must stay from 0 to 99.
QString CodigoPermissao(int numero)
{
    return QLatin1Char('P') + QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

// Padding keeps the text order of the codes equal to their number order, "099" before "100", which
// ListaUsuarios relies on in its ORDER BY. This holds up to 999.
QString FormataCodigoUsuario(qint64 numero)
{
    return QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0'));
}

QString FormataCodigoGrupo(qint64 numero)
{
    return QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

qint64 ProximoCodigoUsuario(const Banco& banco)
{
    return proximoCodigo(banco, QStringLiteral("tabUsuarios"));
}

qint64 ProximoCodigoGrupo(const Banco& banco)
{
    return proximoCodigo(banco, QStringLiteral("tabGrupos"));
}

QList<Usuario> ListaUsuarios(const Banco& banco)
{
    QList<Usuario> r;
    for (Consulta c = banco.consulta(QStringLiteral(
             "SELECT Codigo, Nome, Username, Codigo_tabGrupos FROM tabUsuarios ORDER BY Codigo"));
         !c.eof(); c.proximo())
        r << usuarioDe(c);
    return r;
}

// The code is compared as stored text, so it must come padded: "001", not "1".
std::optional<Usuario> LeUsuario(const Banco& banco, const QString& codigo)
{
    const Consulta c = banco.consulta(
        QStringLiteral("SELECT Codigo, Nome, Username, Codigo_tabGrupos FROM tabUsuarios "
                       "WHERE Codigo = ?"),
        {codigo});
    if (c.eof()) return std::nullopt;
    return usuarioDe(c);
}

QList<Grupo> ListaGruposPorCodigo(const Banco& banco)
{
    return grupos(banco, QStringLiteral("Codigo"));
}

QList<Grupo> ListaGruposDaTabela(const Banco& banco)
{
    return grupos(banco, QStringLiteral("rowid"));
}

std::optional<Grupo> LeGrupo(const Banco& banco, const QString& codigo)
{
    const Consulta c = banco.consulta(
        QStringLiteral("SELECT Codigo, Descricao, Permissoes FROM tabGrupos WHERE Codigo = ?"),
        {codigo});
    if (c.eof()) return std::nullopt;
    return grupoDe(c);
}

QList<Permissao> ListaPermissoes(const Banco& banco)
{
    QList<Permissao> r;
    for (Consulta c = banco.consulta(
             QStringLiteral("SELECT Codigo, descricao FROM tabPermissoes ORDER BY rowid"));
         !c.eof(); c.proximo()) {
        Permissao p;
        p.Codigo = c.texto(0);
        p.Descricao = c.texto(1);
        p.Numero = p.Codigo.mid(1).toInt();
        r << p;
    }
    return r;
}

// The empty fields are looked for in the window's order and the first one found ends the save,
// naming the field that takes the focus. The code alone decides between insert and update.
ResultadoGravacao GravaUsuario(const Banco& banco, const DadosUsuario& dados)
{
    if (dados.Nome.trimmed().isEmpty()) {
        return {false, CampoUsuario::Nome,
                recusaGravacao(QStringLiteral("O campo 'Nome' não pode estar vazio."))};
    }
    if (dados.Identificacao.trimmed().isEmpty()) {
        return {false, CampoUsuario::Identificacao,
                recusaGravacao(
                    QStringLiteral("O campo 'Identificação do Usuário' não pode estar vazio."))};
    }
    // Since the placeholder shown for a stored user trims to empty, an update needs the password
    // typed again. This keeps the digest of the placeholder from being written over the real one.
    if (dados.Senha.trimmed().isEmpty()) {
        return {false, CampoUsuario::Senha,
                recusaGravacao(QStringLiteral("O campo 'Senha' não pode estar vazio."))};
    }
    if (!dados.NumeroGrupo) {
        return {false, CampoUsuario::Grupo,
                recusaGravacao(QStringLiteral("O Usuário deve ser inserido em algum Grupo."))};
    }
    const QString codigo = dados.Codigo.trimmed();
    // The search for duplicates and the write use this same upper-case form, so "ana" clashes with
    // a stored "ANA".
    const QString identificacao = dados.Identificacao.toUpper();
    try {
        // The search for duplicates, the choice of the next code and the write share one
        // transaction. The refusals inside it return before confirma is reached.
        Transacao t(banco);
        // An identification held by any other user is refused, also when the user
        // shown is renamed, so that no two users share one login name.
        for (Consulta c =
                 banco.consulta(QStringLiteral("SELECT Codigo FROM tabUsuarios WHERE Username = ?"),
                                {identificacao});
             !c.eof(); c.proximo()) {
            // A new user has no row of its own, so any hit refuses it. For a stored user "003", a
            // hit on "003" is the user itself and is passed over, while a hit on "005" refuses the
            // save.
            if (codigo.isEmpty() || c.texto(0) != codigo) {
                return {
                    false, CampoUsuario::Identificacao,
                    recusaGravacao(QStringLiteral("Já existe um Usuário com a identificação '") +
                                   dados.Identificacao + QStringLiteral("'."))};
            }
        }
        const QString grupo = FormataCodigoGrupo(*dados.NumeroGrupo);
        const QString digest = CodificaSenha(dados.Senha);
        if (codigo.isEmpty()) {
            banco.executa(QStringLiteral("INSERT INTO tabUsuarios (Codigo, Nome, Username, Senha, "
                                         "Codigo_tabGrupos) VALUES (?, ?, ?, ?, ?)"),
                          {FormataCodigoUsuario(ProximoCodigoUsuario(banco)), dados.Nome,
                           identificacao, digest, grupo});
        } else {
            const qint64 n = banco.executa(
                QStringLiteral("UPDATE tabUsuarios SET Nome = ?, Username = ?, Senha = ?, "
                               "Codigo_tabGrupos = ? WHERE Codigo = ?"),
                {dados.Nome, identificacao, digest, grupo, codigo});
            // No row updated means that the user was deleted after the window loaded it. It is
            // refused rather than inserted again under its old code.
            if (n == 0) {
                return {false, CampoUsuario::Nenhum,
                        recusaGravacao(QStringLiteral("O Usuário de código ") + codigo +
                                       QStringLiteral(" não existe mais."))};
            }
        }
        t.confirma();
    } catch (const Erro& e) {
        return {false, CampoUsuario::Nenhum, erroBanco(e)};
    }
    return {true, CampoUsuario::Nenhum, sucesso()};
}

// The refusals come before the question, so that nobody is asked to confirm a deletion that cannot
// be done. An empty code and a "no" both answer an empty result, with no box: the caller must take
// that as nothing to show.
ResultadoExclusao ExcluiUsuario(const Banco& banco, const QString& codigo,
                                const QString& usuarioAtual, const ConfirmaExclusao& confirma)
{
    if (codigo.trimmed().isEmpty()) return {};
    try {
        if (const auto u = LeUsuario(banco, codigo)) {
            // Case is ignored because the stored name is in upper case while the caller's may not
            // be: "admin" matches "ADMIN". An empty usuarioAtual means that nobody is logged in
            // and skips this check.
            if (!usuarioAtual.isEmpty() &&
                u->Username.compare(usuarioAtual, Qt::CaseInsensitive) == 0)
                return {false, recusaExclusao(QStringLiteral("O usuário '") + u->Username +
                                              QStringLiteral("' está conectado ao sistema."))};
            const qint64 total =
                banco.escalar(QStringLiteral("SELECT COUNT(*) FROM tabUsuarios")).toLongLong();
            if (total <= 1)
                return {false, recusaExclusao(
                                   QStringLiteral("O sistema deve manter pelo menos um usuário."))};
        }
    } catch (const Erro& e) {
        return {false, erroBanco(e)};
    }
    if (!confirmaExclusao(confirma, codigo)) return {};
    try {
        banco.executa(QStringLiteral("DELETE FROM tabUsuarios WHERE Codigo = ?"), {codigo});
    } catch (const Erro& e) {
        return {false, erroBanco(e)};
    }
    return {true, std::nullopt};
}

// Entries 1 and 3 give "P01;P03;". The last code has its ";" too, so each code takes exactly four
// characters. No marks give an empty text, which GravaGrupo refuses.
QString MontaPermissoes(const QVector<int>& marcadas)
{
    QString r;
    for (int n : marcadas)
        r += CodigoPermissao(n) + QLatin1Char(';');
    return r;
}

ResultadoGravacaoGrupo GravaGrupo(const Banco& banco, const DadosGrupo& dados)
{
    const QString codigo = dados.Codigo.trimmed();
    // Answered without a box, unlike the other refusals: the caller sees only gravado false.
    if (codigo == CodigoGrupoAdministradores) return {false, CampoGrupo::Nenhum, std::nullopt};
    if (dados.Descricao.trimmed().isEmpty()) {
        return {false, CampoGrupo::Descricao,
                recusaGravacao(QStringLiteral("O campo 'Descrição' não pode estar vazio."))};
    }
    const QString permissoes = MontaPermissoes(dados.Marcadas);
    if (permissoes.isEmpty()) {
        return {
            false, CampoGrupo::Nenhum,
            recusaGravacao(QStringLiteral("Nenhuma permissão foi selecionada para este Grupo."))};
    }
    try {
        Transacao t(banco);
        // A code whose row is gone falls to the insert as well, and the group then gets the next
        // code, not the one it had. GravaUsuario refuses in the same case.
        if (!codigo.isEmpty() && LeGrupo(banco, codigo))
            banco.executa(
                QStringLiteral(
                    "UPDATE tabGrupos SET Descricao = ?, Permissoes = ? WHERE Codigo = ?"),
                {dados.Descricao, permissoes, codigo});
        else
            banco.executa(
                QStringLiteral(
                    "INSERT INTO tabGrupos (Codigo, Descricao, Permissoes) VALUES (?, ?, ?)"),
                {FormataCodigoGrupo(ProximoCodigoGrupo(banco)), dados.Descricao, permissoes});
        t.confirma();
    } catch (const Erro& e) {
        return {false, CampoGrupo::Nenhum, erroBanco(e)};
    }
    return {true, CampoGrupo::Nenhum, sucesso()};
}

ResultadoExclusao ExcluiGrupo(const Banco& banco, const QString& codigo,
                              const ConfirmaExclusao& confirma)
{
    if (codigo.trimmed().isEmpty()) return {};
    // Compared after trimming, as in GravaGrupo, and before the question is asked.
    if (codigo.trimmed() == CodigoGrupoAdministradores)
        return {false,
                recusaExclusao(QStringLiteral("O Grupo de Administração '") +
                               CodigoGrupoAdministradores +
                               QStringLiteral("' (administradores) não pode ser excluído."))};
    if (!confirmaExclusao(confirma, codigo)) return {};
    try {
        banco.executa(QStringLiteral("DELETE FROM tabGrupos WHERE Codigo = ?"), {codigo});
    } catch (const Erro& e) {
        return {false, erroBanco(e)};
    }
    return {true, std::nullopt};
}

MarcasGrupo MarcasDoGrupo(const Grupo& grupo, const QList<Permissao>& lista)
{
    MarcasGrupo r;
    const QString permissoes = grupo.Permissoes.toString();
    // With "P01;P03;" the walk reads "P01" at 0 and "P03" at 4, stepping over each ";". A null
    // Permissoes becomes an empty text, so nothing is marked and completo stays true.
    for (qsizetype i = 0; i < permissoes.size(); i += 4) {
        const QString codigo = permissoes.mid(i, 3);
        bool noCatalogo = false;
        for (const Permissao& p : lista)
            if (p.Codigo.compare(codigo, Qt::CaseInsensitive) == 0) noCatalogo = true;
        // The marks found so far are kept: if "P99" is not in the catalogue, "P01;P99;P03;"
        // answers the index of P01 and never gets to P03.
        if (!noCatalogo) {
            r.aviso = aviso(QStringLiteral("O Cód. de Permissão ") + codigo +
                                QStringLiteral(" para o Grupo '") + grupo.Descricao +
                                QStringLiteral("' não foi encontrado."),
                            Icone::Informacao, TituloErro);
            r.completo = false;
            return r;
        }
        // The index is the position in `lista`, not the permission's number, so the caller must
        // show the entries in this same order. A code repeated in the text is marked once.
        for (int j = 0; j < lista.size(); ++j) {
            if (CodigoPermissao(lista[j].Numero) == codigo) {
                if (!r.indices.contains(j)) r.indices << j;
                break;
            }
        }
    }
    return r;
}

namespace {
// A static inside a function is built at its first use, so the callback can be set at any moment
// of start-up, whatever the order in which the files' globals are built.
PedidoSenhaAdministrador& pedidoSenha()
{
    static PedidoSenhaAdministrador p;
    return p;
}
} // namespace

void DefinePedidoSenhaAdministrador(PedidoSenhaAdministrador pedido)
{
    pedidoSenha() = std::move(pedido);
}

// The steps go from the cheapest to the ones that write: are there users, is the password set,
// must it be asked for, can it be used. A refusal on the way leaves both tables untouched.
ResultadoAdministrador CriaAdministrador(const Banco& banco)
{
    try {
        // Returning here keeps a body that has users from being asked for a password at each
        // opening.
        if (banco.escalar(QStringLiteral("SELECT COUNT(*) FROM tabUsuarios")).toLongLong() > 0)
            return {true, std::nullopt, std::nullopt};
        QString senha = Registro(CaminhoPrograma(QStringLiteral("vadu.ini")))
                            .texto(QStringLiteral("Administrador/SenhaInicial"));
        // The setting wins: the user is asked only when it is empty. No answer means that the user
        // gave up and gets its own message, while an empty text typed falls to the next check.
        if (senha.isEmpty() && pedidoSenha()) {
            const std::optional<QString> digitada = pedidoSenha()();
            if (!digitada) {
                return {
                    false,
                    aviso(QStringLiteral("O usuário ADMIN não foi criado: a senha do administrador "
                                         "não foi informada. Ela será pedida novamente quando o "
                                         "programa for aberto."),
                          Icone::Exclamacao, TituloErro),
                    std::nullopt};
            }
            senha = *digitada;
        }
        if (senha.isEmpty()) {
            return {false,
                    aviso(QStringLiteral(
                              "O usuário ADMIN não foi criado: a senha inicial do administrador "
                              "não está definida (\"Administrador/SenhaInicial\" no arquivo "
                              "vadu.ini)."),
                          Icone::Exclamacao, TituloErro),
                    std::nullopt};
        }
        // Applies to a typed password as well as to the setting, and both limits are themselves
        // accepted. A password of 11 characters could never be entered in the login's box, which
        // takes 10.
        if (senha.size() < TamanhoMinimoSenha || senha.size() > TamanhoMaximoSenha) {
            return {false,
                    aviso(QStringLiteral(
                              "O usuário ADMIN não foi criado: a senha inicial do administrador "
                              "(\"Administrador/SenhaInicial\" no arquivo vadu.ini) deve ter "
                              "de 4 a 10 caracteres."),
                          Icone::Exclamacao, TituloErro),
                    std::nullopt};
        }
        // Group and user are confirmed together, so that no administrator is left without the
        // group. A group "01" already there keeps its description and permissions.
        Transacao t(banco);
        if (!LeGrupo(banco, CodigoGrupoAdministradores))
            banco.executa(
                QStringLiteral(
                    "INSERT INTO tabGrupos (Codigo, Descricao, Permissoes) VALUES (?, ?, ?)"),
                {CodigoGrupoAdministradores, QStringLiteral("Administradores"),
                 QStringLiteral("P00;")});
        banco.executa(QStringLiteral("INSERT INTO tabUsuarios (Codigo, Nome, Username, Senha, "
                                     "Codigo_tabGrupos) VALUES (?, ?, ?, ?, ?)"),
                      {FormataCodigoUsuario(ProximoCodigoUsuario(banco)),
                       QStringLiteral("Administrador"), QStringLiteral("ADMIN"),
                       CodificaSenha(senha), CodigoGrupoAdministradores});
        t.confirma();
        return {true, std::nullopt, std::nullopt};
    } catch (const Erro& e) {
        // A database error goes in `erro`, apart from the refusals in `aviso`, because the caller
        // shows it after TextoErroAdministrador.
        return {false, std::nullopt, e};
    }
}
