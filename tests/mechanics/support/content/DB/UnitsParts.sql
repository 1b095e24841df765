-- The mechanics tests' own content database, in the layout of "DB/UnitsParts" (built with
-- `vandrel-content build --fixture`: key('Path') is the key hash of a full path). Small on
-- purpose: one faction of two units ("Vuzu.Bestia" the hero's, "Vuzu.Trooper" the same body
-- under a type of its own), a gun and a plate, the hero "Hero" of the Vuzu and "Rival" of the
-- Council, and an ability grid of every module type and target kind. Tests that pin these
-- numbers play on it; the designs and the deck are in UserConfiguration.sql beside it.

-- ---------------------------------------------------------------------------------------
-- Entities: units, equipment and parts with their types. A unit's key is its unit type's
-- key. An equipment type is "Weapon", "Armor" or "Item".
-- ---------------------------------------------------------------------------------------
CREATE TABLE UnitKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE UnitTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Unit (
    UnitKey INTEGER REFERENCES UnitKey(Hash),
    UnitTypeKey INTEGER REFERENCES UnitTypeKey(Hash)
);
CREATE TABLE EquipmentKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE EquipmentTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Equipment (
    EquipmentKey INTEGER REFERENCES EquipmentKey(Hash),
    EquipmentTypeKey INTEGER REFERENCES EquipmentTypeKey(Hash)
);
-- The match mounts no parts yet: the tables are there for the readers.
CREATE TABLE PartKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE PartTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Part (
    PartKey INTEGER REFERENCES PartKey(Hash),
    PartTypeKey INTEGER REFERENCES PartTypeKey(Hash)
);

CREATE TABLE HeroKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE HeroTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Hero (
    HeroKey INTEGER REFERENCES HeroKey(Hash),
    HeroTypeKey INTEGER REFERENCES HeroTypeKey(Hash)
);
INSERT INTO HeroTypeKey ( Hash, Name ) VALUES (key('Vuzu'), 'Vuzu'), (key('Council'), 'Council');
INSERT INTO HeroKey ( Hash, Name ) VALUES (key('Hero'), 'Hero'), (key('Rival'), 'Rival');
INSERT INTO Hero ( HeroKey, HeroTypeKey ) VALUES
    (key('Hero'), key('Vuzu')),
    (key('Rival'), key('Council'));

-- "Vuzu.Bestia" is the hero's unit; "Vuzu.Trooper" the same body under a type of its own
-- (the computer builds no unit of the hero's type).
INSERT INTO UnitTypeKey ( Hash, Name ) VALUES
    (key('Vuzu.Bestia'), 'Vuzu.Bestia'),
    (key('Vuzu.Trooper'), 'Vuzu.Trooper');
INSERT INTO UnitKey ( Hash, Name ) SELECT Hash, Name FROM UnitTypeKey;
INSERT INTO Unit ( UnitKey, UnitTypeKey ) VALUES
    (key('Vuzu.Bestia'), key('Vuzu.Bestia')),
    (key('Vuzu.Trooper'), key('Vuzu.Trooper'));

INSERT INTO EquipmentTypeKey ( Hash, Name ) VALUES
    (key('Weapon'), 'Weapon'),
    (key('Armor'), 'Armor'),
    (key('Item'), 'Item');
INSERT INTO EquipmentKey ( Hash, Name ) VALUES
    (key('Gun'), 'Gun'),
    (key('Plate'), 'Plate');
INSERT INTO Equipment ( EquipmentKey, EquipmentTypeKey ) VALUES
    (key('Gun'), key('Weapon')),
    (key('Plate'), key('Armor'));

-- ---------------------------------------------------------------------------------------
-- Slots and tags: for a unit the slots it offers, for equipment and parts the slots they
-- fit, in row order. IdKey is the owning entity's key.
-- ---------------------------------------------------------------------------------------
CREATE TABLE SlotKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Slot ( IdKey INTEGER, SlotKey INTEGER REFERENCES SlotKey(Hash) );
CREATE TABLE TagKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE Tag ( IdKey INTEGER, TagKey INTEGER REFERENCES TagKey(Hash) );

INSERT INTO SlotKey ( Hash, Name ) VALUES
    (key('Arm'), 'Arm'),
    (key('Back'), 'Back');
INSERT INTO Slot ( IdKey, SlotKey ) VALUES
    (key('Vuzu.Bestia'), key('Arm')),
    (key('Vuzu.Bestia'), key('Back')),
    (key('Vuzu.Trooper'), key('Arm')),
    (key('Vuzu.Trooper'), key('Back')),
    (key('Gun'), key('Arm')),
    (key('Plate'), key('Back')),
    (key('Plate'), key('Arm'));

-- ---------------------------------------------------------------------------------------
-- Stats of every entity: a Value is an INTEGER (a number) or TEXT (the name of a key).
-- Units get 2 action points a round and "RadGain" 2; the gun reaches one node and deals 1
-- at level 1; the plate adds 3 armour.
-- ---------------------------------------------------------------------------------------
CREATE TABLE StatKeyNamespace ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE StatKey (
    Hash INTEGER PRIMARY KEY,
    Name TEXT,
    NamespaceKey INTEGER REFERENCES StatKeyNamespace(Hash)
);
CREATE TABLE Stat (
    IdKey INTEGER,
    StatKey INTEGER REFERENCES StatKey(Hash),
    Value,
    PRIMARY KEY(IdKey, StatKey)
);

INSERT INTO StatKeyNamespace ( Hash, Name ) VALUES (key('Stat'), 'Stat');

CREATE TEMP TABLE Stats ( Owner TEXT, Stat TEXT, Value );
INSERT INTO temp.Stats ( Owner, Stat, Value ) VALUES
    ('Vuzu.Bestia', 'Armor.Level1', 2),
    ('Vuzu.Bestia', 'RadCost.Level1', 3),
    ('Vuzu.Bestia', 'Ability.Count', 2),
    ('Vuzu.Bestia', 'Action', 2),
    ('Vuzu.Bestia', 'RadGain.Level1', 2),
    ('Vuzu.Trooper', 'Armor.Level1', 2),
    ('Vuzu.Trooper', 'RadCost.Level1', 3),
    ('Vuzu.Trooper', 'Ability.Count', 2),
    ('Vuzu.Trooper', 'Action', 2),
    ('Vuzu.Trooper', 'RadGain.Level1', 2),
    ('Gun', 'Range', 1),
    ('Gun', 'Damage.Level1', 1),
    ('Plate', 'Armor.Level1', 3),
    ('Hero', 'Faction', 'Vuzu'),
    ('Hero', 'UnitType.Slot.0', 'Vuzu.Trooper'),
    ('Hero', 'UnitType.Slot.1', 'Vuzu.Trooper'),
    ('Hero', 'UnitType.Slot.2', 'Vuzu.Trooper'),
    ('Rival', 'Faction', 'Council'),
    ('Rival', 'UnitType.Slot.0', 'Vuzu.Trooper'),
    ('Rival', 'UnitType.Slot.1', 'Vuzu.Trooper'),
    ('Rival', 'UnitType.Slot.2', 'Vuzu.Trooper');

INSERT OR IGNORE INTO StatKey ( Hash, Name, NamespaceKey )
    SELECT DISTINCT key(Stat), Stat, key('Stat') FROM temp.Stats;
INSERT INTO Stat ( IdKey, StatKey, Value )
    SELECT key(Owner), key(Stat), Value FROM temp.Stats;

-- ---------------------------------------------------------------------------------------
-- Abilities: modules, their stats and target filters, and what links them to equipment
-- and parts. A module names its type and the target kind of the ability it serves, both by
-- class name (the stored type keys). An ability is what one equipment configuration
-- gathers: the modules of its equipment, then those of the parts in its slots.
--
-- Fixture-sized: one module for every module type and target kind, each the only module of
-- an ability of its own: configuration N of the gun carries the core part of module N in
-- its "Arm" slot (the gun itself links no module). The core parts are named here by key
-- only; they are no part entities yet. Each of these modules is its ability's main module.
-- One ability of two modules follows at the end: the barrage.
-- ---------------------------------------------------------------------------------------
CREATE TABLE AbilityModuleKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE AbilityModuleTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE TargetTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE TargetFilterTypeKey ( Hash INTEGER PRIMARY KEY, Name TEXT );
CREATE TABLE AbilityModule (
    AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash),
    TargetTypeKey INTEGER REFERENCES TargetTypeKey(Hash),
    AbilityModuleTypeKey INTEGER REFERENCES AbilityModuleTypeKey(Hash)
);
-- IdKey is the module's key; a Value is an INTEGER, a TEXT (a key's name) or a BLOB of
-- truth() or keys().
CREATE TABLE AbilityModuleStats (
    IdKey INTEGER,
    StatKey INTEGER REFERENCES StatKey(Hash),
    Value,
    PRIMARY KEY(IdKey, StatKey)
);
-- TargetFilterId is given by the database; a filter's stats name it in IdKey.
CREATE TABLE TargetFilter (
    TargetFilterId INTEGER PRIMARY KEY,
    AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash),
    TargetFilterTypeKey INTEGER REFERENCES TargetFilterTypeKey(Hash)
);
CREATE TABLE TargetFilterStats (
    IdKey INTEGER,
    StatKey INTEGER REFERENCES StatKey(Hash),
    Value,
    PRIMARY KEY(IdKey, StatKey)
);
CREATE TABLE EquipmentAbilityCombination (
    EquipmentKey INTEGER REFERENCES EquipmentKey(Hash),
    AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash)
);
CREATE TABLE PartAbilityCombination (
    PartKey INTEGER REFERENCES PartKey(Hash),
    AbilityModuleKey INTEGER REFERENCES AbilityModuleKey(Hash)
);
-- The ready-made equipment configurations (id, name, equipment) and the part in each of
-- their slots.
CREATE TABLE EquipmentConfiguration (
    EquipmentConfigurationId INTEGER PRIMARY KEY,
    EquipmentConfigurationName TEXT,
    EquipmentKey INTEGER REFERENCES EquipmentKey(Hash)
);
CREATE TABLE EquipmentPart (
    EquipmentConfigurationId INTEGER,
    PartKey INTEGER REFERENCES PartKey(Hash),
    SlotKey INTEGER REFERENCES SlotKey(Hash)
);

CREATE TEMP TABLE ModuleTypes ( Short TEXT, Type TEXT, Position INTEGER );
INSERT INTO temp.ModuleTypes ( Short, Type, Position ) VALUES
    ('Projectile', 'FireProjectileAbilityModule', 0),
    ('Melee', 'MeleeCombatAbilityModule', 1),
    ('Modify', 'StatModifyingAbilityModule', 2),
    ('Destroy', 'ActorInstantDestroyAbilityModule', 3),
    ('Repair', 'RepairAbilityModule', 4);
CREATE TEMP TABLE TargetKinds ( Short TEXT, Kind TEXT, Position INTEGER );
INSERT INTO temp.TargetKinds ( Short, Kind, Position ) VALUES
    ('Unit', 'OneActorTargetAbilityBehavior', 1),
    ('Self', 'SelfTargetAbilityBehavior', 2),
    ('Node', 'NodeTargetAbilityBehavior', 3),
    ('Lane', 'LaneTargetAbilityBehavior', 4);
-- Module N ("Module.<type>.<kind>") and its core part "Core.<type>.<kind>".
CREATE TEMP TABLE Modules AS
    SELECT m.Position * 4 + t.Position AS N, m.Short AS TypeShort, m.Type AS Type,
           t.Kind AS Kind, 'Module.' || m.Short || '.' || t.Short AS Name,
           'Core.' || m.Short || '.' || t.Short AS Part
    FROM temp.ModuleTypes AS m, temp.TargetKinds AS t;

INSERT INTO AbilityModuleTypeKey ( Hash, Name ) SELECT key(Type), Type FROM temp.ModuleTypes;
INSERT INTO TargetTypeKey ( Hash, Name ) SELECT key(Kind), Kind FROM temp.TargetKinds;
INSERT INTO TargetFilterTypeKey ( Hash, Name ) VALUES
    (key('FriendActorTargetFilter'), 'FriendActorTargetFilter'),
    (key('EnemyActorTargetFilter'), 'EnemyActorTargetFilter'),
    (key('UnitTypeActorTargetFilter'), 'UnitTypeActorTargetFilter');
INSERT INTO AbilityModuleKey ( Hash, Name ) SELECT key(Name), Name FROM temp.Modules ORDER BY N;
INSERT INTO AbilityModule ( AbilityModuleKey, TargetTypeKey, AbilityModuleTypeKey )
    SELECT key(Name), key(Kind), key(Type) FROM temp.Modules ORDER BY N;

-- Stats by module type; every module is also marked main ("Ability.Main", a truth value).
-- The projectile names its module template ("Prefab").
CREATE TEMP TABLE TypeStats ( TypeShort TEXT, Stat TEXT, Value );
INSERT INTO temp.TypeStats ( TypeShort, Stat, Value ) VALUES
    ('Projectile', 'Action', 1), ('Projectile', 'RadCost', 2), ('Projectile', 'Range', 2),
    ('Projectile', 'Damage', 2), ('Projectile', 'Prefab', 'Module.Projectile'),
    ('Melee', 'Action', 1), ('Melee', 'Range', 1),
    ('Modify', 'Action', 1), ('Modify', 'RadCost', 1), ('Modify', 'Range', 2),
    ('Modify', 'Round', 2), ('Modify', 'Damage.Modify', 1),
    ('Destroy', 'Action', 2), ('Destroy', 'RadCost', 5), ('Destroy', 'Range', 1),
    ('Repair', 'Action', 1), ('Repair', 'Range', 1), ('Repair', 'Armor', 2);
INSERT OR IGNORE INTO StatKey ( Hash, Name, NamespaceKey )
    SELECT DISTINCT key(Stat), Stat, key('Stat') FROM temp.TypeStats;
INSERT OR IGNORE INTO StatKey ( Hash, Name, NamespaceKey ) VALUES
    (key('Ability.Main'), 'Ability.Main', key('Stat')),
    (key('UnitType'), 'UnitType', key('Stat'));
INSERT INTO AbilityModuleStats ( IdKey, StatKey, Value )
    SELECT key(m.Name), key(s.Stat), s.Value
    FROM temp.Modules AS m JOIN temp.TypeStats AS s ON s.TypeShort = m.TypeShort
    ORDER BY m.N;
INSERT INTO AbilityModuleStats ( IdKey, StatKey, Value )
    SELECT key(Name), key('Ability.Main'), truth(1) FROM temp.Modules ORDER BY N;

-- Filters of the unit-target modules: attacks aim at enemies, help at friends; the unit
-- destruction takes only enemy troopers (a unit-type filter with its key array).
-- Filter ids and equipment configuration ids are both auto keys in "Auto", where equal
-- ids are equal keys: an ability entry holds its filters' resources and its own under
-- these ids, so filter ids start at 1001, apart from the configurations'.
INSERT INTO TargetFilter ( TargetFilterId, AbilityModuleKey, TargetFilterTypeKey ) VALUES
    (1001, key('Module.Projectile.Unit'), key('EnemyActorTargetFilter'));
INSERT INTO TargetFilter ( AbilityModuleKey, TargetFilterTypeKey ) VALUES
    (key('Module.Melee.Unit'), key('EnemyActorTargetFilter')),
    (key('Module.Modify.Unit'), key('FriendActorTargetFilter')),
    (key('Module.Repair.Unit'), key('FriendActorTargetFilter')),
    (key('Module.Destroy.Unit'), key('EnemyActorTargetFilter')),
    (key('Module.Destroy.Unit'), key('UnitTypeActorTargetFilter'));
INSERT INTO TargetFilterStats ( IdKey, StatKey, Value )
    SELECT TargetFilterId, key('UnitType'), keys('Vuzu.Trooper') FROM TargetFilter
    WHERE TargetFilterTypeKey = key('UnitTypeActorTargetFilter');

-- One configuration of the gun per module, its core part in the "Arm" slot.
INSERT INTO PartKey ( Hash, Name ) SELECT key(Part), Part FROM temp.Modules ORDER BY N;
INSERT INTO EquipmentConfiguration ( EquipmentConfigurationId, EquipmentConfigurationName,
                                     EquipmentKey )
    SELECT N, Name, key('Gun') FROM temp.Modules ORDER BY N;
INSERT INTO EquipmentPart ( EquipmentConfigurationId, PartKey, SlotKey )
    SELECT N, key(Part), key('Arm') FROM temp.Modules ORDER BY N;
INSERT INTO PartAbilityCombination ( PartKey, AbilityModuleKey )
    SELECT key(Part), key(Name) FROM temp.Modules ORDER BY N;

-- The barrage, configuration 21 of the gun: an ability of two modules, both linked to its
-- core part "Core.Barrage" in row order. The main module shells a node (damage 2, with the
-- projectile's template), the second one then mends every unit on that node by 1, so both
-- effects show: a unit of armour 5 there ends at 4.
INSERT INTO AbilityModuleKey ( Hash, Name ) VALUES
    (key('Module.Barrage.Shell'), 'Module.Barrage.Shell'),
    (key('Module.Barrage.Mend'), 'Module.Barrage.Mend');
INSERT INTO AbilityModule ( AbilityModuleKey, TargetTypeKey, AbilityModuleTypeKey ) VALUES
    (key('Module.Barrage.Shell'), key('NodeTargetAbilityBehavior'),
     key('FireProjectileAbilityModule')),
    (key('Module.Barrage.Mend'), key('NodeTargetAbilityBehavior'), key('RepairAbilityModule'));
INSERT INTO AbilityModuleStats ( IdKey, StatKey, Value ) VALUES
    (key('Module.Barrage.Shell'), key('Action'), 1),
    (key('Module.Barrage.Shell'), key('RadCost'), 2),
    (key('Module.Barrage.Shell'), key('Range'), 2),
    (key('Module.Barrage.Shell'), key('Damage'), 2),
    (key('Module.Barrage.Shell'), key('Prefab'), 'Module.Projectile'),
    (key('Module.Barrage.Shell'), key('Ability.Main'), truth(1)),
    (key('Module.Barrage.Mend'), key('Armor'), 1);
INSERT INTO PartKey ( Hash, Name ) VALUES (key('Core.Barrage'), 'Core.Barrage');
INSERT INTO EquipmentConfiguration ( EquipmentConfigurationId, EquipmentConfigurationName,
                                     EquipmentKey ) VALUES
    (21, 'Module.Barrage', key('Gun'));
INSERT INTO EquipmentPart ( EquipmentConfigurationId, PartKey, SlotKey ) VALUES
    (21, key('Core.Barrage'), key('Arm'));
INSERT INTO PartAbilityCombination ( PartKey, AbilityModuleKey ) VALUES
    (key('Core.Barrage'), key('Module.Barrage.Shell')),
    (key('Core.Barrage'), key('Module.Barrage.Mend'));
