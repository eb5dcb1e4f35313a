// The servers a link may point at: the list AllowedServers, or the servers already in the settings.
#include <gtest/gtest.h>

#include "app/IniFile.h"
#include "launcher/LaunchLink.h"
#include "launcher/LaunchOptions.h"
#include "launcher/ServerAddress.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(ServerAddress, ReadsSchemeHostAndPortStrictly)
{
    struct Case {
        const char* address;
        bool pathOptional;
        const char* server; // nullptr: not a server address
    } cases[] = {
        {"https://Serveur.Example/kelvaro/", false, "https://serveur.example:443/kelvaro/"},
        {"http://127.0.0.1:8080/", false, "http://127.0.0.1:8080/"},
        {"HTTP://photos.example/voimages/", false, "http://photos.example:80/voimages/"},
        {"http://[::1]:9000/x/", false, "http://[::1]:9000/x/"},
        {"http://[::1]:9000/x", false, nullptr},
        {"https://serveur.example", true, "https://serveur.example:443/"},
        {"https://serveur.example", false, nullptr},
        {"https://serveur.example?x=1", true, nullptr},
        {"https://serveur.example@evil.example/", false, nullptr},
        {"https://serveur.example:443@evil.example/", false, nullptr},
        {"https://serveur.example\\@evil.example/", false, nullptr},
        {"https://serveur%2Eexample/", false, nullptr},
        {"https://serveur.example:/", false, nullptr},
        {"https://serveur.example:65536/", false, nullptr},
        {"https://serveur.example:8a/", false, nullptr},
        {"https:///chemin", false, nullptr},
        {"file:///etc/passwd", false, nullptr},
        {"//serveur.example/", false, nullptr},
        {"serveur.example/", false, nullptr},
        {"", true, nullptr},
    };
    for (const Case& c : cases) {
        const auto server = serverOf(c.address, c.pathOptional);
        if (c.server) {
            ASSERT_TRUE(server) << c.address;
            EXPECT_EQ(server->text(), c.server) << c.address;
        } else {
            EXPECT_FALSE(server) << c.address;
        }
    }
}

TEST(ServerAddress, TheDeploymentListIsCheckedWhenWritten)
{
    std::string error;
    const auto list =
        parseServerList(" https://a.example/;http://b.example:8080, ftp://c.example ", error);
    ASSERT_TRUE(list) << error;
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[1].text(), "http://b.example:8080/");
    EXPECT_FALSE(parseServerList("https://a.example/;b.example", error));
    EXPECT_EQ(error, "« b.example » n'est pas une adresse de serveur "
                     "(schéma://serveur[:port][/chemin/])");

    EXPECT_TRUE(parseLaunchOptions({"--deploy", "AllowedServers=https://a.example/"}, error));
    EXPECT_TRUE(parseLaunchOptions({"--deploy", "AllowedServers="}, error));
    EXPECT_FALSE(parseLaunchOptions({"--deploy", "AllowedServers=a.example"}, error));
    EXPECT_NE(error.find("AllowedServers : « a.example »"), std::string::npos) << error;
}

struct ServerCase {
    const char* allowedServers; // section Deployment
    const char* baseHRef;       // section Options
    const char* urlImages;      // section Options
    std::string link;
    std::string refusal; // empty: accepted; else the start of the message
};

std::string notAllowed(const char* address, const char* key)
{
    return std::string("l'adresse « ") + address + " » du paramètre « " + key +
           " » n'est pas autorisée (liste AllowedServers de la section Deployment)";
}

std::string notAnAddress(const char* key, const char* value)
{
    return std::string("la valeur du paramètre « ") + key + " », « " + value +
           " », n'est pas une adresse de serveur (schéma://serveur[:port]/chemin/, sans requête ni "
           "caractère encodé)";
}

TEST(LaunchLink, SetsOnlyAllowedAddressesAndValuesTheirKeysMayHold)
{
    const char* list = "https://kelvaro.example/kelvaro/;http://photos.example:8080/voimages/";
    const char* local = "http://127.0.0.1:8080/";
    const std::string attack = "http://127.0.0.1:8080/AxUpdate%3FXMLC_OutputFormat%3DXML%26"
                               "SQLExecute%3DDelete%2520From%2520tActions%2520where%25201%26x%3D";
    const char* cut = "http://127.0.0.1:8080/AxUpdate?XMLC_OutputFormat=XML&SQLExec…";
    const std::string wrong = "la valeur du paramètre « ";
    const ServerCase cases[] = {
        {list, "", "", "kelvaro:ouvrir?BaseHRef=https://kelvaro.example/kelvaro/", ""},
        {list, "", "", "kelvaro:ouvrir?BaseHRef=https%3A%2F%2FKELVARO.example%3A443%2Fkelvaro%2F",
         ""},
        {list, "", "", "kelvaro:ouvrir?URLImages=http://photos.example:8080/voimages/&idTVO=3", ""},
        {list, "", "", "kelvaro:ouvrir?HttpRoot=&BaseHRef=", ""},
        {list, "", "",
         "kelvaro:ouvrir?idTVO=-1&idClient=-2&idUser=1000001&idTypeVO=3&UserSite="
         "CHARTRES%3BDREUX,EVREUX-2&UserConcession=Garage+%C3%89vreux_1"
         "&OCXName=kelvaro-1.ocx&OCXVersion=1,+0,+0,+0",
         ""},
        {list, "", "", "kelvaro:ouvrir?idTVO=3&BaseHRef=http://kelvaro.example/kelvaro/",
         notAllowed("http://kelvaro.example:80/kelvaro/", "BaseHRef")},
        {list, "", "", "kelvaro:ouvrir?BaseHRef=https://kelvaro.example/autre/",
         notAllowed("https://kelvaro.example:443/autre/", "BaseHRef")},
        {list, "", "", "kelvaro:ouvrir?URLImages=http://photos.example:8081/voimages/",
         notAllowed("http://photos.example:8081/voimages/", "URLImages")},
        {list, "https://evil.example/", "", "kelvaro:ouvrir?HttpRoot=https://evil.example/",
         notAllowed("https://evil.example:443/", "HttpRoot")},
        // The client appends its requests to an address: it may hold no statement of its own.
        {"", local, "", "kelvaro:ouvrir?BaseHRef=" + attack, notAnAddress("BaseHRef", cut)},
        {"", local, "", "kelvaro:ouvrir?HttpRoot=" + attack, notAnAddress("HttpRoot", cut)},
        {"", local, local, "kelvaro:ouvrir?URLImages=" + attack, notAnAddress("URLImages", cut)},
        {"", local, "", "kelvaro:ouvrir?BaseHRef=http://127.0.0.1:8080/a%3Fb/", wrong + "BaseHRef"},
        {"", local, "", "kelvaro:ouvrir?BaseHRef=http://127.0.0.1:8080/a%23b/", wrong + "BaseHRef"},
        {"", local, "", "kelvaro:ouvrir?BaseHRef=http://127.0.0.1:8080/a%26b/", wrong + "BaseHRef"},
        {"", local, "", "kelvaro:ouvrir?BaseHRef=http://127.0.0.1:8080/a%2525/",
         wrong + "BaseHRef"},
        {list, "", "", "kelvaro:ouvrir?idClient=1%26SQLExecute%3DDelete%2520From%2520tActions",
         wrong + "idClient », « 1&SQLExecute=Delete%20From%20tActions », n'est pas un numéro"},
        {list, "", "", "kelvaro:ouvrir?idUser=-1", wrong + "idUser », « -1 », n'est pas un nombre"},
        {list, "", "", "kelvaro:ouvrir?UserConcession=A%27+or+%271", wrong + "UserConcession"},
        {list, "", "", "kelvaro:ouvrir?UserSite=%23", wrong + "UserSite », « # », n'est pas une"},
        {list, "", "", "kelvaro:ouvrir?OCXName=..%2Fkelvaro", wrong + "OCXName"},
        {list, "", "", "kelvaro:ouvrir?BaseHRef=https://kelvaro.example@evil.example/",
         notAnAddress("BaseHRef", "https://kelvaro.example@evil.example/")},
        {list, "", "", "kelvaro:ouvrir?BaseHRef=https://kelvaro.example",
         notAnAddress("BaseHRef", "https://kelvaro.example")},
        {list, "", "", "kelvaro:ouvrir?URLImages=file:///home/",
         notAnAddress("URLImages", "file:///home/")},
        // An empty list: the servers already in the settings file, and no other.
        {"", local, "http://img.example/voimages/",
         "kelvaro:ouvrir?BaseHRef=http://127.0.0.1:8080/&URLImages=http://img.example/voimages/",
         ""},
        {"", local, "", "kelvaro:ouvrir?BaseHRef=http://127.0.0.1:8080/autre/",
         notAllowed("http://127.0.0.1:8080/autre/", "BaseHRef")},
        {" ; ", local, "", "kelvaro:ouvrir?BaseHRef=http://127.0.0.1:9090/",
         notAllowed("http://127.0.0.1:9090/", "BaseHRef")},
        // A link never adds a server, not even for its other addresses.
        {"", "", "", "kelvaro:ouvrir?BaseHRef=http://a.example/&URLImages=http://a.example/img/",
         notAllowed("http://a.example:80/", "BaseHRef")},
        // The list replaces the servers of the settings file.
        {list, local, "", "kelvaro:ouvrir?BaseHRef=http://127.0.0.1:8080/",
         notAllowed("http://127.0.0.1:8080/", "BaseHRef")},
        {"kelvaro.example", "", "", "kelvaro:ouvrir?idTVO=1",
         "la liste AllowedServers de la section Deployment est fausse : « kelvaro.example » "
         "n'est pas une adresse de serveur (schéma://serveur[:port][/chemin/])"},
    };
    for (const ServerCase& c : cases) {
        TempFolder folder;
        const std::string settings = folder.file("TAXKelvaro.ini");
        iniWrite(settings, "Deployment", "AllowedServers", c.allowedServers);
        iniWrite(settings, "Options", "BaseHRef", c.baseHRef);
        iniWrite(settings, "Options", "URLImages", c.urlImages);
        std::string error;
        const auto accepted = acceptLaunchLink(c.link, settings, error);
        if (!c.refusal.empty()) {
            EXPECT_FALSE(accepted) << c.link;
            EXPECT_EQ(error.substr(0, c.refusal.size()), c.refusal) << c.link;
        } else {
            EXPECT_TRUE(accepted) << c.link << " : " << error;
        }
    }
}

} // namespace
